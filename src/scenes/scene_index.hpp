#pragma once

namespace tandem {

// The game's scenes, as the scene manager numbers them.
inline constexpr int kMenuSceneIndex = 0;
inline constexpr int kPlaySceneIndex = 1;
// One level that is no world's (OneLevelRequest says which and where to go after it).
inline constexpr int kOneLevelSceneIndex = 2;
// The level editor.
inline constexpr int kEditorSceneIndex = 3;

}  // namespace tandem
