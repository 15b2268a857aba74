#pragma once

#include <functional>

#include <vector>

namespace engine {
class Button;
class Engine;
class RectTransform;
class Transform;
}  // namespace engine

namespace tandem {

struct BoardKit;
struct ProgressKit;
class GameUIManager;

// What the play scene's heads-up display offers the scene's wiring.
struct PlayHud {
    GameUIManager* manager = nullptr;
    engine::Button* restart = nullptr;  // top right
    engine::Button* home = nullptr;     // top left: back to the menu scene
    engine::Button* options = nullptr;  // beside home; only with an options panel
    engine::Button* undo = nullptr;     // below restart: a press undoes, holding it redoes
    engine::Button* hint = nullptr;     // below home
    // Everything along the top of the screen; the board is framed below it.
    std::vector<engine::RectTransform*> topBar;
};

// The heads-up display under `canvas`: the home button, the step counter in the middle of the
// top bar with the permanent level number below it, the restart button, the undo button below
// it (a PressAndHold on it tells a hold from a press), the hint button below home, and the
// sliding level title. `withOptions` adds the options button.
PlayHud BuildPlayHud(engine::Engine& engine, engine::Transform& canvas, BoardKit& kit,
                     ProgressKit& progress, bool withOptions);

}  // namespace tandem
