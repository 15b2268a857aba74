/*
 * Turns a request to move a pawn into a change of the integer matrix. StepFor finds both pawns and
 * picks a step from their offset, CheckStep judges it around the anchor that BondAnchor supplies,
 * and Perform writes the result. The four direction calls take their step from the caller instead
 * and enter at TryStep. Pawn positions are stored only as ids in the matrix, so every move
 * searches for them afresh.
 */
#include "board/grid_manager.hpp"

#include <string>

namespace tandem {

StepCheck GridManager::TryMove(bool forward, int colorID, int anchorID) {
    CellIndex from;
    const std::optional<Step> step = StepFor(forward, colorID, anchorID, from);
    // StepFor also returns no step when the mover is missing, so this test must come first to tell
    // NoMover from NotBonded.
    if (from.IsNone()) return {CellIndex::None(), Refusal::NoMover};
    if (!step) return {CellIndex::None(), Refusal::NotBonded};
    // The step was chosen around anchorID, but the bond is checked around the pawn of the other
    // colour as the matrix holds it.
    const StepCheck check = CheckStep(grid, from, *step, BondAnchor(from));
    if (check.allowed()) Perform(from, check.to);
    return check;
}

CellIndex GridManager::MoveBoxOnGrid(bool forward, int colorID, int anchorID) {
    if (!TryMove(forward, colorID, anchorID).allowed()) return CellIndex::None();
    // Perform has already written the new cell, so the search finds the mover where it now stands.
    return FindIndexInGrid(colorID);
}

CellIndex GridManager::PredictBoxOnGrid(bool forward, int colorID, int anchorID) {
    CellIndex from;
    const std::optional<Step> step = StepFor(forward, colorID, anchorID, from);
    if (from.IsNone() || !step) return CellIndex::None();
    return TryStep(from.x, from.y, *step, false);
}

// Sets from even when no step results, which callers use to tell the causes apart. The offset runs
// from anchor to mover: mover (2, 3) and anchor (2, 1) give (0, 2).
std::optional<Step> GridManager::StepFor(bool forward, int colorID, int anchorID,
                                         CellIndex& from) const {
    from = FindIndexInGrid(colorID);
    if (from.IsNone()) return std::nullopt;
    const CellIndex anchor = FindIndexInGrid(anchorID);
    return ChooseStep(forward, from.x - anchor.x, from.y - anchor.y);
}

// A cell that is not red, or lies outside the matrix, gets the red pawn as its anchor.
CellIndex GridManager::BondAnchor(CellIndex mover) const {
    const bool moverIsRed = grid.contains(mover.x, mover.y) && grid.at(mover.x, mover.y) == kRed;
    return FindIndexInGrid(moverIsRed ? kBlue : kRed);
}

bool GridManager::Horizontal(int x, int y, bool moveRIGHT, bool Move) {
    return !NextHorizontal(x, y, moveRIGHT, Move).IsNone();
}

bool GridManager::Vertical(int x, int y, bool moveUP, bool Move) {
    return !NextVertical(x, y, moveUP, Move).IsNone();
}

bool GridManager::DiagonalLeft(int x, int y, bool LEFT_UP, bool Move) {
    return !NextDiagonalLeft(x, y, LEFT_UP, Move).IsNone();
}

bool GridManager::DiagonalRight(int x, int y, bool RIGHT_UP, bool Move) {
    return !NextDiagonalRight(x, y, RIGHT_UP, Move).IsNone();
}

CellIndex GridManager::NextHorizontal(int x, int y, bool moveRIGHT, bool Move) {
    return TryStep(x, y, {StepKind::Horizontal, moveRIGHT}, Move);
}

CellIndex GridManager::NextVertical(int x, int y, bool moveUP, bool Move) {
    return TryStep(x, y, {StepKind::Vertical, moveUP}, Move);
}

CellIndex GridManager::NextDiagonalLeft(int x, int y, bool LEFT_UP, bool Move) {
    return TryStep(x, y, {StepKind::DiagonalLeft, LEFT_UP}, Move);
}

CellIndex GridManager::NextDiagonalRight(int x, int y, bool RIGHT_UP, bool Move) {
    return TryStep(x, y, {StepKind::DiagonalRight, RIGHT_UP}, Move);
}

CellIndex GridManager::TryStep(int x, int y, Step step, bool Move) {
    const CellIndex from{x, y};
    const StepCheck check = CheckStep(grid, from, step, BondAnchor(from));
    if (!check.allowed()) return CellIndex::None();
    // The destination is returned whether or not the step is performed, so a caller cannot tell a
    // trial from a move by the result.
    if (Move && grid.contains(x, y)) Perform(from, check.to);
    return check.to;
}

void GridManager::Perform(CellIndex from, CellIndex to) {
    // The cell left behind always becomes ground, whatever the level had there.
    const int32_t mover = grid.at(from.x, from.y);
    // The mover's id is read before this line erases it. Red going from (2, 3) to (1, 3) leaves 1
    // behind and puts 8 in the new cell. Neither index is checked here; callers pass only approved
    // steps.
    grid.at(from.x, from.y) = kGround;
    grid.at(to.x, to.y) = mover;
}

bool GridManager::CheckWalkableSpace(int x, int y) const {
    return grid.contains(x, y) && grid.at(x, y) == kGround;
}

bool GridManager::CheckWalkableBondSpace(int x, int y) const {
    return !grid.contains(x, y) || grid.at(x, y) != kBondBlocker;
}

bool GridManager::CheckBondCollision(int originalX, int originalY, int futureX, int futureY) const {
    const CellIndex from{originalX, originalY};
    const auto cell = BondCell(from, {futureX, futureY}, BondAnchor(from));
    // When BondCell names no cell, there is nothing for the bond to hit and the step passes.
    return !cell || CheckWalkableBondSpace(cell->x, cell->y);
}

CellIndex GridManager::FindIndexInGrid(int key) const {
    for (int x = 0; x < grid.rows(); ++x)
        for (int y = 0; y < grid.columns(); ++y)
            if (grid.at(x, y) == key) return {x, y};
    return CellIndex::None();
}

void GridManager::NullifyCell(int x, int y) {
    ChangeElement(x, y, kHole);
}

// Replaces any id, a pawn's included; that pawn is then no longer found and its moves end in
// NoMover.
void GridManager::ChangeElement(int x, int y, int newElement) {
    if (!grid.contains(x, y)) return;
    grid.at(x, y) = newElement;
}

std::string GridManager::ToString() const {
    std::string out = "Grid:\n";
    for (int x = 0; x < grid.rows(); ++x) {
        for (int y = 0; y < grid.columns(); ++y) {
            out += std::to_string(grid.at(x, y));
            out += ", ";
        }
        out += "\n";
    }
    return out;
}

}  // namespace tandem
