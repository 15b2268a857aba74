#pragma once

#include "board/board_state.hpp"
#include "board/move_notation.hpp"
#include "board/undo_history.hpp"

namespace tandem {

// A position of a level in play: the whole board and the length of the path now on it.
struct PlayPosition {
    BoardState board;
    // Moves on the path that led here since the level's start or its last restart.
    int steps = 0;
};

// The positions of a level in play, for undo and redo: every accepted move and every restart is
// one step back. The rules decide each move (board/board_state.hpp), so the history is the
// board as the rules see it; the play scene puts its cells and pawns where it says.
class PlayHistory {
  public:
    // A new level: `start` is the only position.
    void Start(BoardState start);

    bool started() const { return !line_.empty(); }
    const PlayPosition& current() const { return line_.current(); }
    const BoardState& board() const { return current().board; }
    int steps() const { return current().steps; }
    // The level's start.
    const BoardState& start() const { return line_.first().board; }

    // Plays `move` on the board now; an accepted move becomes the position now (what had been
    // undone is gone), a refused one changes nothing.
    MoveOutcome Play(MoveToken move);
    // The level's start again, with an empty path: one more position, so it can be undone.
    void Restart();
    // One position back, or forward again; false (nothing changed) when there is none.
    bool Undo() { return line_.Undo(); }
    bool Redo() { return line_.Redo(); }
    bool CanUndo() const { return line_.CanUndo(); }
    bool CanRedo() const { return line_.CanRedo(); }
    size_t undoable() const { return line_.undoable(); }
    size_t redoable() const { return line_.redoable(); }

  private:
    UndoHistory<PlayPosition> line_;
};

}  // namespace tandem
