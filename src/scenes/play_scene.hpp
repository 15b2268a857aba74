#pragma once

#include <functional>

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace tandem {

struct BoardKit;
struct ProgressKit;
class MaterialsRecolorList;

struct PlaySceneOptions {
    // Seconds of the victory pause, and between taking a board down and building the next.
    float levelTransitionTime = 1;
    // The keyboard scheme (E, D, Q, A) and the scene keys (R restarts, Escape goes back); off
    // for runs that raise the move requests themselves.
    bool keyboard = true;
    // The scene the home button, Escape and the closing message return to.
    int menuSceneIndex = 0;
    // Wins are saved as the game's progress (off for a level played outside the game).
    bool saveProgress = true;
    // The board materials' colour labels: with them the scene's colours follow the palette.
    MaterialsRecolorList* looks = nullptr;
    // Builds an options panel under the canvas and returns what opens it; empty: no options
    // button in the heads-up display.
    std::function<std::function<void()>(engine::Engine&, engine::Transform& canvas)> optionsPanel;
};

// The play scene: camera and sky, the board template the level flow clones, the pawns and their
// bond, the level flow (GameBrain) on the shared level position of `progress`, the input schemes
// with their controls setter, the heads-up display, the notice, the dialogue box and the scene
// transition, all wired through the kits' shared assets. The saved-data manager is made (and
// kept across scenes) when the run has none yet.
void BuildPlayScene(engine::Engine& engine, BoardKit& kit, ProgressKit& progress,
                    const PlaySceneOptions& options);

}  // namespace tandem
