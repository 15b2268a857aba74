#pragma once

#include <string>

#include "board/cell_index.hpp"
#include "board/grid.hpp"
#include "board/move_rules.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class GridGenerator;

// Holds the integer matrix of the current board and decides every move of the two pawns, with
// the rules of board/move_rules.hpp. A move turns one pawn (the mover) one step around the other
// (the anchor), forward or backward, along the ring of twelve cells two steps from the anchor;
// forward runs counter-clockwise with rows drawn downward. Knows nothing of scene objects or
// animation.
//
// Grid ids: 0 hole, 1 ground (the only id a pawn may enter), 4 blocks the bond, 8 red pawn,
// 9 blue pawn; anything else cannot be entered.
class GridManager : public engine::Component {
  public:
    static constexpr int kHole = kHoleId;
    static constexpr int kGround = kGroundId;
    static constexpr int kBondBlocker = kBondBlockerId;
    static constexpr int kRed = kRedId;
    static constexpr int kBlue = kBlueId;

    // The current board; replaced whenever a board is built.
    Grid grid;
    // The scene's board builder, through which users turn cells into scene positions. Set by
    // the scene; may be empty in tests of the rules alone.
    engine::Ref<GridGenerator> gridGen;

    // Turns the pawn `colorID` one step around the pawn `anchorID`: the mover's new cell, or why
    // the move was refused (the matrix is then unchanged).
    StepCheck TryMove(bool forward, int colorID, int anchorID);
    // The same, with a refusal reported as (-1, -1).
    CellIndex MoveBoxOnGrid(bool forward, int colorID, int anchorID);
    // The same decision without changing the matrix: the cell the mover would reach, or (-1, -1).
    CellIndex PredictBoxOnGrid(bool forward, int colorID, int anchorID);

    // True when grid[x, y] is ground. A cell outside the matrix is not walkable.
    bool CheckWalkableSpace(int x, int y) const;
    // True unless grid[x, y] blocks the bond. A cell outside the matrix blocks nothing.
    bool CheckWalkableBondSpace(int x, int y) const;
    // True when the bond may sweep as the mover steps from (originalX, originalY) to
    // (futureX, futureY) around the other pawn.
    bool CheckBondCollision(int originalX, int originalY, int futureX, int futureY) const;

    // The first cell holding `key`, rows from the top and, within a row, columns from the left;
    // (-1, -1) when none does.
    CellIndex FindIndexInGrid(int key) const;

    // A fragile cell broke: grid[x, y] = hole. Ignored outside the matrix.
    void NullifyCell(int x, int y);
    // grid[x, y] = newElement (a door opens: ground). Ignored outside the matrix.
    void ChangeElement(int x, int y, int newElement);

    // "Grid:\n", then one line per row, every value followed by ", ".
    std::string ToString() const;

  private:
    // The step for the mover `colorID` relative to `anchorID`, from the mover's cell `from`.
    std::optional<Step> StepFor(bool forward, int colorID, int anchorID, CellIndex& from) const;
    // The pawn the bond turns around when the pawn at `mover` steps: the other one of the pair.
    CellIndex BondAnchor(CellIndex mover) const;
    // Moves the pawn at `from` to `to`.
    void Perform(CellIndex from, CellIndex to);
};

}  // namespace tandem
