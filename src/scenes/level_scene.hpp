#pragma once

#include "board/level_image.hpp"

namespace engine {
class Engine;
}

namespace tandem {

struct BoardKit;
struct ProgressKit;
class SLanguageList;
class S_MaterialsRecolorList;

struct LevelSceneOptions {
    LevelImage level;
    // The keyboard scheme (E, D, Q, A) and the restart key; off for scripted runs that raise the
    // move requests themselves.
    bool keyboard = true;
    // Seconds between taking a board down and building it again (a restart).
    float transitionBetweenLevels = 0.8f;
    // With both, the scene's colours follow the equipped palette (see BuildTheme).
    const ProgressKit* progress = nullptr;
    S_MaterialsRecolorList* looks = nullptr;
};

// The scene that plays one level: camera and sky, the board builder, the pawns' controller, the
// keyboard scheme, the level flow and the canvas with its notice and dialogue box, wired through
// the kit's shared assets. `languages` gives the current language (the device's, else the first).
void BuildLevelScene(engine::Engine& engine, BoardKit& kit, const SLanguageList& languages,
                     const LevelSceneOptions& options);

}  // namespace tandem
