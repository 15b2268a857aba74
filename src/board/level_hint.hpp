#pragma once

#include "board/board_state.hpp"
#include "board/level_solver.hpp"
#include "board/move_notation.hpp"

namespace tandem {

// The next move of a shortest solution from a position, and how far the win still is.
struct LevelHint {
    enum class Verdict {
        Move,    // `move` leads on a shortest way to the win, `movesLeft` moves long (it included)
        Won,     // the position is won already
        Stuck,   // no win can be reached from here any more
        GaveUp,  // the solver reached its limit without a verdict
    };
    Verdict verdict = Verdict::GaveUp;
    MoveToken move = MoveToken::RedForward;
    int movesLeft = 0;
};

// What the solver's answer for `board` says about its next move.
LevelHint HintFrom(const BoardState& board, const SolveResult& solved);
// Solves `board` within `limits` and gives its hint.
LevelHint FindHint(const BoardState& board, const SolveLimits& limits = {});

}  // namespace tandem
