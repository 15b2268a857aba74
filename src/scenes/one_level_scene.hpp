#pragma once

namespace engine {
class Engine;
}

namespace tandem {

struct BoardKit;
struct CellCatalogue;
struct ProgressKit;
struct PlaySceneOptions;

// The play scene over the one level that OneLevelRequest holds (a level of the player's own, a
// share code, the editor's draft): the game's board, HUD, undo and hint, with its own world of
// one level, so the game's world, level and progress stay as they were. A win keeps the best of
// a named level of the player's (MyLevels) and then, after the victory pause, the scene returns
// to the request's return scene, as the HUD's home button and Escape do. Without a level to
// play it returns at once. `play` is the game's play scene options (the in-game options panel);
// its progress saving is always off here. The level's optimum is searched for as the scene is
// built, within a small budget (none found: every win counts as over it); a level of the
// player's is titled with its name.
void BuildOneLevelScene(engine::Engine& engine, BoardKit& kit, ProgressKit& game,
                        const CellCatalogue& catalogue, const PlaySceneOptions& play);

}  // namespace tandem
