#pragma once

namespace engine {
class Engine;
}

namespace tandem {

struct BoardKit;
struct ProgressKit;
struct PlaySceneOptions;

// The play scene over the one level that OneLevelRequest holds (a level of the player's own, a
// share code, the editor's draft): the game's board, HUD, undo and hint, with its own world of
// one level, so the game's world, level and progress stay as they were. A win keeps the best of
// a named level of the player's (MyLevels) and then, after the victory pause, the scene returns
// to the request's return scene, as the HUD's home button and Escape do. Without a level to
// play it returns at once. `play` is the game's play scene options (the in-game options panel);
// its progress saving is always off here.
void BuildOneLevelScene(engine::Engine& engine, BoardKit& kit, ProgressKit& game,
                        const PlaySceneOptions& play);

}  // namespace tandem
