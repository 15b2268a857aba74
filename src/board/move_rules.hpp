#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "board/cell_index.hpp"
#include "board/cell_role.hpp"
#include "board/move_notation.hpp"

namespace tandem {

// The rules of a move, free of any scene: the move table, the checks of one step and what the
// special cells do when a pawn arrives or leaves. GridManager (the scene's matrix), BoardState
// (the value type) and the solver all decide moves with these functions.
//
// A move turns one pawn (the mover) one step around the other (the anchor) along the ring of
// twelve cells two steps from it; forward runs counter-clockwise with rows drawn downward.

// Grid ids the rules read. Anything else cannot be entered but lets the bond pass.
inline constexpr int32_t kHoleId = 0;
inline constexpr int32_t kGroundId = 1;  // the only id a pawn may enter
inline constexpr int32_t kBondBlockerId = 4;
inline constexpr int32_t kRedId = 8;
inline constexpr int32_t kBlueId = 9;

// One single step of a pawn. `flag` is the step's sense: moveRIGHT, moveUP, LEFT_UP or RIGHT_UP.
enum class StepKind { Horizontal, Vertical, DiagonalLeft, DiagonalRight };
struct Step {
    StepKind kind = StepKind::Horizontal;
    bool flag = false;
    friend constexpr bool operator==(const Step&, const Step&) = default;
};

// Why a move was refused, in the order the checks run.
enum class Refusal {
    NoMover,      // the mover is not on the board
    NotBonded,    // the mover is not on a ring position the table knows
    OffBoard,     // the destination lies outside the board
    NotGround,    // the destination is not ground (a hole, a door, a wall, the other pawn...)
    BondBlocked,  // the bond would sweep across a cell that blocks it
};
const char* RefusalText(Refusal refusal);

// The grid-model call behind a request: which pawn turns, around which, in which sense. Blue
// turns with its direction flag inverted.
struct MoveCall {
    bool forward = true;
    int32_t colorID = kRedId;
    int32_t anchorID = kBlueId;
};
constexpr MoveCall CallFor(MoveToken token) {
    switch (token) {
        case MoveToken::RedForward:
            return {true, kRedId, kBlueId};
        case MoveToken::RedBackward:
            return {false, kRedId, kBlueId};
        case MoveToken::BlueForward:
            return {false, kBlueId, kRedId};
        case MoveToken::BlueBackward:
            break;
    }
    return {true, kBlueId, kRedId};
}

// The move table: the step that takes a mover at offset (dr, dc) from its anchor to the next
// (forward) or previous (backward) ring cell; nothing when the move is refused. Only the sign of
// dr matters, and for dr = 0 only the sign of dc.
std::optional<Step> ChooseStep(bool forward, int dr, int dc);

// Where a step from `from` leads.
constexpr CellIndex Destination(CellIndex from, Step step) {
    switch (step.kind) {
        case StepKind::Horizontal:
            return {from.x, from.y + (step.flag ? 1 : -1)};
        case StepKind::Vertical:
            return {from.x + (step.flag ? -1 : 1), from.y};
        case StepKind::DiagonalLeft: {
            const int d = step.flag ? -1 : 1;
            return {from.x + d, from.y + d};
        }
        case StepKind::DiagonalRight:
            break;
    }
    return step.flag ? CellIndex{from.x - 1, from.y + 1} : CellIndex{from.x + 1, from.y - 1};
}

// The cell the bond sweeps across as the mover steps from `from` to `to` around `anchor`, or
// nothing for a straight step that leaves the anchor's row or column. Arriving in the anchor's
// row or column checks the cell between; a diagonal step checks the corner of its 2 x 2 square
// nearest the anchor. The cell may lie outside the board (it then blocks nothing).
constexpr std::optional<CellIndex> BondCell(CellIndex from, CellIndex to, CellIndex anchor) {
    if (to.x == anchor.x) return CellIndex{to.x, from.y + (anchor.y - to.y >= 0 ? 1 : -1)};
    if (to.y == anchor.y) return CellIndex{from.x + (anchor.x - to.x >= 0 ? 1 : -1), to.y};
    if (to.x == from.x || to.y == from.y) return std::nullopt;
    return CellIndex{anchor.x - to.x >= 1 ? std::max(from.x, to.x) : std::min(from.x, to.x),
                     anchor.y - to.y >= 1 ? std::max(from.y, to.y) : std::min(from.y, to.y)};
}

// The outcome of checking one step: its destination, or why it is refused.
struct StepCheck {
    CellIndex to;
    std::optional<Refusal> refusal;
    bool allowed() const { return !refusal; }
};

// Checks one step of the mover at `from` around `anchor` on `cells`, anything with rows(),
// columns() and at(x, y) giving grid ids (Grid, or the solver's packed view). The destination
// must lie on the board and be ground; the bond may not sweep across a bond blocker.
template <class Cells>
StepCheck CheckStep(const Cells& cells, CellIndex from, Step step, CellIndex anchor) {
    const CellIndex to = Destination(from, step);
    if (to.x < 0 || to.x >= cells.rows() || to.y < 0 || to.y >= cells.columns())
        return {to, Refusal::OffBoard};
    if (cells.at(to.x, to.y) != kGroundId) return {to, Refusal::NotGround};
    if (const auto bond = BondCell(from, to, anchor)) {
        const bool inside =
            bond->x >= 0 && bond->x < cells.rows() && bond->y >= 0 && bond->y < cells.columns();
        if (inside && cells.at(bond->x, bond->y) == kBondBlockerId)
            return {to, Refusal::BondBlocked};
    }
    return {to, std::nullopt};
}

// What the special cells do. A pawn arriving on a switch opens every door (they become ground);
// fragile ground breaks into a hole once the pawn on it leaves; a goal counts only under the
// pawn of its own colour. Every other cell does nothing.
constexpr bool ArrivalOpensDoors(CellRole kind) {
    return kind == CellRole::Switch;
}
// A press opens the doors only the first time: once open they stay open until the board is
// laid again.
constexpr bool PressOpensDoors(CellRole kind, bool doorsOpen) {
    return ArrivalOpensDoors(kind) && !doorsOpen;
}
constexpr bool LeavingBreaks(CellRole kind) {
    return kind == CellRole::Fragile;
}
constexpr bool IsGoalFor(CellRole kind, bool red) {
    return kind == (red ? CellRole::RedGoal : CellRole::BlueGoal);
}

}  // namespace tandem
