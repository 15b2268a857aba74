/*
 * Plays the move rules on a plain board value: FromCells builds it, CheckMove judges a request
 * without changing anything, Apply carries it out and ApplyAll feeds a list through Apply. The
 * grid holds what a cell is now, while kinds keeps what the level put there, so a goal or switch
 * is still recognised under a pawn.
 */
#include "board/board_state.hpp"

namespace tandem {

BoardState BoardState::FromCells(int rows, int columns, const std::vector<int>& ids,
                                 const std::vector<CellRole>& roles) {
    BoardState s;
    s.grid = Grid(rows, columns);
    s.kinds.assign(roles.begin(), roles.end());
    // A short role list is padded with holes and a long one cut, so kinds has one entry for each
    // grid cell and kind() can index it.
    s.kinds.resize(static_cast<size_t>(s.grid.rows()) * static_cast<size_t>(s.grid.columns()),
                   CellRole::Hole);
    for (int x = 0; x < s.grid.rows(); ++x) {
        for (int y = 0; y < s.grid.columns(); ++y) {
            // Row by row: with 5 columns, cell (2, 3) is 2 * 5 + 3 = 13. Cells past the end of ids
            // become holes.
            const size_t i = static_cast<size_t>(x) * static_cast<size_t>(columns) + y;
            s.grid.at(x, y) = i < ids.size() ? ids[i] : kHoleId;
            const CellRole kind = s.kinds[i];
            if (kind == CellRole::RedPawn && s.red.IsNone()) s.red = {x, y};
            if (kind == CellRole::BluePawn && s.blue.IsNone()) s.blue = {x, y};
            if (kind == CellRole::Door) s.doors.push_back({x, y});
        }
    }
    // The pawns are known by where they stand, whatever id their start cells were authored with.
    if (!s.red.IsNone()) s.grid.at(s.red.x, s.red.y) = kRedId;
    if (!s.blue.IsNone()) s.grid.at(s.blue.x, s.blue.y) = kBlueId;
    return s;
}

StepCheck CheckMove(const BoardState& state, MoveToken move) {
    const bool red = MovesRed(move);
    const CellIndex from = state.pawn(red);
    const CellIndex anchor = state.pawn(!red);
    if (from.IsNone()) return {CellIndex::None(), Refusal::NoMover};
    // The step depends on the mover's offset from the other pawn: a mover at (2, 3) with its
    // anchor at (2, 2) gives (0, 1).
    const auto step = ChooseStep(CallFor(move).forward, from.x - anchor.x, from.y - anchor.y);
    if (!step) return {CellIndex::None(), Refusal::NotBonded};
    return CheckStep(state.grid, from, *step, anchor);
}

MoveOutcome Apply(BoardState& state, MoveToken move) {
    MoveOutcome out;
    const StepCheck check = CheckMove(state, move);
    if (!check.allowed()) {
        out.refused = check.refusal;
        out.redOnGoal = state.redOnGoal();
        out.blueOnGoal = state.blueOnGoal();
        return out;
    }
    const bool red = MovesRed(move);
    CellIndex& mover = red ? state.red : state.blue;
    out.left = mover;
    out.arrived = check.to;
    // The cell left behind always becomes ground, whatever the level had there.
    state.grid.at(out.left.x, out.left.y) = kGroundId;
    state.grid.at(out.arrived.x, out.arrived.y) = red ? kRedId : kBlueId;
    mover = out.arrived;
    // The kind is asked because the grid id has just become ground; the hole must be written after
    // that, or ground would replace it.
    if (LeavingBreaks(state.kind(out.left))) {
        state.grid.at(out.left.x, out.left.y) = kHoleId;
        out.broke = true;
    }
    if (PressOpensDoors(state.kind(out.arrived), state.doorsOpen)) {
        state.doorsOpen = true;
        out.doorsOpened = true;
        // A door with a pawn on it keeps the pawn's id; it becomes ground when that pawn leaves.
        for (CellIndex d : state.doors)
            if (d != state.red && d != state.blue) state.grid.at(d.x, d.y) = kGroundId;
    }
    out.redOnGoal = state.redOnGoal();
    out.blueOnGoal = state.blueOnGoal();
    return out;
}

size_t ApplyAll(BoardState& state, const std::vector<MoveToken>& moves) {
    // A refusal at index 2 returns 2, with moves 0 and 1 still applied to the state.
    for (size_t i = 0; i < moves.size(); ++i)
        if (!Apply(state, moves[i]).moved()) return i;
    return moves.size();
}

}  // namespace tandem
