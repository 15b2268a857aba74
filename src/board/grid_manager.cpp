/*
 * Decides and carries out pawn moves on the integer matrix alone. Pawn positions are not cached:
 * each call scans the matrix for the ids, so it follows outside changes at once. TryMove and
 * PredictBoxOnGrid choose and check a step in the same way, and only TryMove goes on to write it,
 * so a prediction holds until the matrix changes.
 */
#include "board/grid_manager.hpp"

#include <string>

namespace tandem {

StepCheck GridManager::TryMove(bool forward, int colorID, int anchorID) {
    CellIndex from;
    const std::optional<Step> step = StepFor(forward, colorID, anchorID, from);
    // StepFor returns no step both for a missing mover and for a pair that cannot turn; testing
    // `from` first tells the two refusals apart.
    if (from.IsNone()) return {CellIndex::None(), Refusal::NoMover};
    if (!step) return {CellIndex::None(), Refusal::NotBonded};
    const StepCheck check = CheckStep(grid, from, *step, BondAnchor(from));
    if (check.allowed()) Perform(from, check.to);
    return check;
}

CellIndex GridManager::MoveBoxOnGrid(bool forward, int colorID, int anchorID) {
    if (!TryMove(forward, colorID, anchorID).allowed()) return CellIndex::None();
    // The id has already moved, so this scan finds its new cell.
    return FindIndexInGrid(colorID);
}

CellIndex GridManager::PredictBoxOnGrid(bool forward, int colorID, int anchorID) {
    CellIndex from;
    const std::optional<Step> step = StepFor(forward, colorID, anchorID, from);
    if (from.IsNone() || !step) return CellIndex::None();
    const StepCheck check = CheckStep(grid, from, *step, BondAnchor(from));
    return check.allowed() ? check.to : CellIndex::None();
}

std::optional<Step> GridManager::StepFor(bool forward, int colorID, int anchorID,
                                         CellIndex& from) const {
    from = FindIndexInGrid(colorID);
    if (from.IsNone()) return std::nullopt;
    const CellIndex anchor = FindIndexInGrid(anchorID);
    // The step depends on the mover's offset from the anchor: mover (4, 3) and anchor (2, 3) give
    // (2, 0).
    return ChooseStep(forward, from.x - anchor.x, from.y - anchor.y);
}

CellIndex GridManager::BondAnchor(CellIndex mover) const {
    const bool moverIsRed = grid.contains(mover.x, mover.y) && grid.at(mover.x, mover.y) == kRed;
    // Any mover that is not red gets the red pawn as its anchor.
    return FindIndexInGrid(moverIsRed ? kBlue : kRed);
}

void GridManager::Perform(CellIndex from, CellIndex to) {
    // The cell left behind always becomes ground, whatever the level had there.
    const int32_t mover = grid.at(from.x, from.y);
    // The mover's id is read before this write, which would otherwise lose the pawn.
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
    // When BondCell names no cell, there is nothing to test and the bond passes.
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
