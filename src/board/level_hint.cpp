/*
 * Turns a solver's answer into the next hint, with a position already won settled before the
 * solver's result is looked at.
 */
#include "board/level_hint.hpp"

namespace tandem {

LevelHint HintFrom(const BoardState& board, const SolveResult& solved) {
    // The verdict stays GaveUp when no branch below matches.
    LevelHint hint;
    if (board.won()) {
        hint.verdict = LevelHint::Verdict::Won;
    } else if (solved.solved() && !solved.moves.empty()) {
        hint.verdict = LevelHint::Verdict::Move;
        hint.move = solved.moves.front();
        hint.movesLeft = solved.optimum;
    } else if (solved.unsolvable()) {
        hint.verdict = LevelHint::Verdict::Stuck;
    }
    return hint;
}

LevelHint FindHint(const BoardState& board, const SolveLimits& limits) {
    if (board.won()) return HintFrom(board, {});
    return HintFrom(board, Solve(board, limits));
}

}  // namespace tandem
