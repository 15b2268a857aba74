#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/cell_index.hpp"
#include "board/cell_role.hpp"
#include "board/grid.hpp"
#include "board/move_notation.hpp"
#include "board/move_rules.hpp"

namespace tandem {

// A board as the rules see it, with no scene around it: the grid ids now (the pawns as 8 and 9,
// opened doors as ground, broken fragile ground as holes), every cell's kind, where the pawns
// stand and whether the doors are open. A plain value: copy it to try moves.
struct BoardState {
    Grid grid;
    std::vector<CellRole> kinds;  // row by row, like the grid
    CellIndex red;
    CellIndex blue;
    bool doorsOpen = false;
    std::vector<CellIndex> doors;  // every door cell, row by row

    // A board from its decoded cells (grid ids and kinds, row by row from the top). The pawns
    // are the cells of kind RedPawn and BluePawn (the first of each, when there are several).
    static BoardState FromCells(int rows, int columns, const std::vector<int>& ids,
                                const std::vector<CellRole>& roles);

    int rows() const { return grid.rows(); }
    int columns() const { return grid.columns(); }
    CellRole kind(CellIndex c) const {
        return kinds[static_cast<size_t>(c.x) * static_cast<size_t>(grid.columns()) +
                     static_cast<size_t>(c.y)];
    }
    CellIndex pawn(bool isRed) const { return isRed ? red : blue; }

    bool redOnGoal() const { return !red.IsNone() && IsGoalFor(kind(red), true); }
    bool blueOnGoal() const { return !blue.IsNone() && IsGoalFor(kind(blue), false); }
    bool won() const { return redOnGoal() && blueOnGoal(); }
};

// What one move did.
struct MoveOutcome {
    std::optional<Refusal> refused;  // why the move was refused; empty when the pawn moved
    CellIndex left;                  // the cell the mover left (None when refused)
    CellIndex arrived;               // the cell it arrived on (None when refused)
    bool doorsOpened = false;        // it arrived on a switch and opened the doors
    bool broke = false;              // the cell it left was fragile and is now a hole
    bool redOnGoal = false;          // after the move
    bool blueOnGoal = false;

    bool moved() const { return !refused; }
    bool won() const { return redOnGoal && blueOnGoal; }
};

// The step a request takes on `state`, and whether the board allows it; changes nothing.
StepCheck CheckMove(const BoardState& state, MoveToken move);

// Plays one move on `state`: the mover steps (the cell it leaves becomes ground), fragile ground
// it left breaks into a hole, a switch it arrives on opens every door. A refused move leaves
// `state` as it was.
MoveOutcome Apply(BoardState& state, MoveToken move);

// Plays a whole move list; stops at the first refused move and returns its index, or the list's
// size when every move was accepted.
size_t ApplyAll(BoardState& state, const std::vector<MoveToken>& moves);

}  // namespace tandem
