#pragma once

namespace engine {
class Engine;
}

namespace tandem {

struct BoardKit;
struct PlayHud;
class GameBrain;
class HintGiver;
class LevelHistory;
class PlayerObject;
class SceneKeys;

struct UndoAndHint {
    LevelHistory* history = nullptr;
    HintGiver* hint = nullptr;
};

// Undo, redo and the hint of the play scene, on the level flow's object: the level's history
// hears the pawns and the board (a move ended, the pawns busy or ready, a new board), the undo
// button undoes when pressed and redoes when held, the hint button asks for a hint, which the
// board shows with an arrow and a frame in the pawn's colour (gone with the next move), or the
// notice says that no win is left, or that the search gave up. A hint shown counts for the
// level when `countHints` (the game's own levels). The restart must tell the history first
// (LevelHistory::Restarted).
UndoAndHint WireUndoAndHint(engine::Engine& engine, BoardKit& kit, GameBrain& brain,
                            PlayerObject& player, PlayHud& hud, bool countHints);

// Z, Backspace and Ctrl+Z undo, Y and Ctrl+Shift+Z redo, H asks for a hint.
void WireUndoAndHintKeys(engine::Engine& engine, SceneKeys& keys, const UndoAndHint& parts);

}  // namespace tandem
