#pragma once

#include <string>

#include "board/level_image.hpp"

namespace engine {
class Engine;
}

namespace tandem {

struct BoardKit;
struct ProgressKit;
class LanguageList;
class MaterialsRecolorList;

struct LevelSceneOptions {
    LevelImage level;
    // The level's optimum number of steps (0: unknown, every win counts as over it).
    int optimum = 0;
    // The look of the board's plain ground ("grass", "ice", "stone"; "" the plain tile).
    std::string ground;
    // The keyboard scheme (E, D, Q, A) and the scene keys; off for scripted runs that raise the
    // move requests themselves.
    bool keyboard = true;
    // Seconds of the victory pause and between taking a board down and building it again.
    float transitionBetweenLevels = 0.8f;
    // The game's progress assets (palettes, options) when the run has loaded them; else the
    // scene makes its own. With `looks` too, the scene's colours follow the equipped palette.
    ProgressKit* progress = nullptr;
    MaterialsRecolorList* looks = nullptr;
};

// The play scene over a world of one level, `options.level` (`tandem --level`, replays, tests):
// the same board, pawns, input, heads-up display and level flow as the game, except that the win
// saves no progress (the level is no world of the game's); after the win the closing message
// returns to scene 0. Without a store the run gets one in memory. `languages` gives the current
// language when none is set (the device's, else the first).
void BuildLevelScene(engine::Engine& engine, BoardKit& kit, LanguageList& languages,
                     const LevelSceneOptions& options);

}  // namespace tandem
