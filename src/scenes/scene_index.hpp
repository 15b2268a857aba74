#pragma once

namespace tandem {

// The game's two scenes, as the scene manager numbers them.
inline constexpr int kMenuSceneIndex = 0;
inline constexpr int kPlaySceneIndex = 1;

}  // namespace tandem
