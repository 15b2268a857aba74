#pragma once

#include "board/board_state.hpp"

namespace tandem {

class GridGenerator;

// The scene's board taking a position of its level (an undo, a redo): what the cells do when a
// board is put back into a position rather than played into it. The pawns are PlayerObject's.

// Puts the cells into the position `target` of the level built last: fragile ground broken in
// `target` breaks (with its leaving animation), fragile ground intact there comes back (with
// its coming-in animation), doors close or open, the switches look pressed exactly while the
// doors are open (those under a pawn, else all of them), and the grid manager's matrix becomes
// `target`'s. Nothing is heard by the level flow: no step, no goal report.
void PutCellsInPosition(GridGenerator& board, const BoardState& target);

// True while a cell of the board is still coming in (one put back a moment ago, say).
bool CellsComingIn(const GridGenerator& board);

// The cells show where the pawns of `position` stand, without their triggers: each goal shows
// (and sounds) occupied exactly while its pawn rests on it, fragile ground shows its indication
// exactly while a pawn stands on it.
void ShowOccupants(GridGenerator& board, const BoardState& position);

}  // namespace tandem
