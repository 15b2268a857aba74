#include "board/grid_manager.hpp"

#include <algorithm>
#include <string>

namespace tandem {

CellIndex GridManager::MoveBoxOnGrid(bool forward, int colorID, int anchorID) {
    CellIndex from;
    Step step = StepFor(forward, colorID, anchorID, from);
    if (from.IsNone() || step.kind == StepKind::Refused) return CellIndex::None();
    if (Apply(step, from, true).IsNone()) return CellIndex::None();
    return FindIndexInGrid(colorID);
}

CellIndex GridManager::PredictBoxOnGrid(bool forward, int colorID, int anchorID) {
    CellIndex from;
    Step step = StepFor(forward, colorID, anchorID, from);
    if (from.IsNone() || step.kind == StepKind::Refused) return CellIndex::None();
    return Apply(step, from, false);
}

GridManager::Step GridManager::StepFor(bool forward, int colorID, int anchorID,
                                       CellIndex& from) const {
    from = FindIndexInGrid(colorID);
    if (from.IsNone()) return {};
    CellIndex anchor = FindIndexInGrid(anchorID);
    return ChooseStep(forward, from.x - anchor.x, from.y - anchor.y);
}

// The step that takes the mover from offset (dr, dc) to the next (forward) or previous
// (backward) cell of the ring. Only the sign of dr matters, and for dr = 0 only the sign of dc.
GridManager::Step GridManager::ChooseStep(bool forward, int dr, int dc) {
    using K = StepKind;
    if (dr == 0) {
        if (dc == 0) return {};
        // In the anchor's row: straight down or up, depending on the side.
        bool up = dc > 0 ? forward : !forward;
        return {K::Vertical, up};
    }
    const bool above = dr < 0;
    switch (dc) {
        case 0:
            // Straight above: forward goes left; straight below: forward goes right.
            return {K::Horizontal, above ? !forward : forward};
        case -1:
            if (above) return forward ? Step{K::DiagonalRight, false} : Step{K::Horizontal, true};
            return forward ? Step{K::Horizontal, true} : Step{K::DiagonalLeft, true};
        case -2:
            if (above) return forward ? Step{K::Vertical, false} : Step{K::DiagonalRight, true};
            return forward ? Step{K::DiagonalLeft, false} : Step{K::Vertical, true};
        case 1:
            if (above) return forward ? Step{K::Horizontal, false} : Step{K::DiagonalLeft, false};
            return forward ? Step{K::DiagonalRight, true} : Step{K::Horizontal, false};
        case 2:
            if (above) return forward ? Step{K::DiagonalLeft, true} : Step{K::Vertical, false};
            return forward ? Step{K::Vertical, true} : Step{K::DiagonalRight, false};
        default:
            return {};
    }
}

CellIndex GridManager::Apply(Step step, CellIndex from, bool Move) {
    switch (step.kind) {
        case StepKind::Horizontal:
            return NextHorizontal(from.x, from.y, step.flag, Move);
        case StepKind::Vertical:
            return NextVertical(from.x, from.y, step.flag, Move);
        case StepKind::DiagonalLeft:
            return NextDiagonalLeft(from.x, from.y, step.flag, Move);
        case StepKind::DiagonalRight:
            return NextDiagonalRight(from.x, from.y, step.flag, Move);
        case StepKind::Refused:
            break;
    }
    return CellIndex::None();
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
    return TryStep(x, y, 0, moveRIGHT ? 1 : -1, false, true, Move);
}

CellIndex GridManager::NextVertical(int x, int y, bool moveUP, bool Move) {
    return TryStep(x, y, moveUP ? -1 : 1, 0, true, false, Move);
}

CellIndex GridManager::NextDiagonalLeft(int x, int y, bool LEFT_UP, bool Move) {
    int d = LEFT_UP ? -1 : 1;
    return TryStep(x, y, d, d, true, true, Move);
}

CellIndex GridManager::NextDiagonalRight(int x, int y, bool RIGHT_UP, bool Move) {
    return RIGHT_UP ? TryStep(x, y, -1, 1, true, true, Move)
                    : TryStep(x, y, 1, -1, true, true, Move);
}

CellIndex GridManager::TryStep(int x, int y, int dx, int dy, bool checkRow, bool checkColumn,
                               bool Move) {
    const int fx = x + dx;
    const int fy = y + dy;
    if (checkRow && (fx < 0 || fx >= grid.rows())) return CellIndex::None();
    if (checkColumn && (fy < 0 || fy >= grid.columns())) return CellIndex::None();
    if (!CheckWalkableSpace(fx, fy)) return CellIndex::None();
    if (!CheckBondCollision(x, y, fx, fy)) return CellIndex::None();
    if (Move && grid.contains(x, y)) {
        // The cell left behind always becomes ground, whatever the level had there.
        const int32_t mover = grid.at(x, y);
        grid.at(x, y) = kGround;
        grid.at(fx, fy) = mover;
    }
    return {fx, fy};
}

bool GridManager::CheckWalkableSpace(int x, int y) const {
    return grid.contains(x, y) && grid.at(x, y) == kGround;
}

bool GridManager::CheckWalkableBondSpace(int x, int y) const {
    return !grid.contains(x, y) || grid.at(x, y) != kBondBlocker;
}

bool GridManager::CheckBondCollision(int originalX, int originalY, int futureX, int futureY) const {
    const bool moverIsRed =
        grid.contains(originalX, originalY) && grid.at(originalX, originalY) == kRed;
    const CellIndex anchor = FindIndexInGrid(moverIsRed ? kBlue : kRed);
    const int a = anchor.x;
    const int b = anchor.y;
    if (futureX == a) {
        // Arriving in the anchor's row: the cell between destination and anchor.
        const int s = b - futureY >= 0 ? 1 : -1;
        return CheckWalkableBondSpace(futureX, originalY + s);
    }
    if (futureY == b) {
        // Arriving in the anchor's column.
        const int s = a - futureX >= 0 ? 1 : -1;
        return CheckWalkableBondSpace(originalX + s, futureY);
    }
    // A straight step that leaves the anchor's row or column sweeps no checked cell.
    if (futureX == originalX || futureY == originalY) return true;
    // A diagonal step: the corner of the step's 2 x 2 square nearest the anchor.
    const int cx = a - futureX >= 1 ? std::max(originalX, futureX) : std::min(originalX, futureX);
    const int cy = b - futureY >= 1 ? std::max(originalY, futureY) : std::min(originalY, futureY);
    return CheckWalkableBondSpace(cx, cy);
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
