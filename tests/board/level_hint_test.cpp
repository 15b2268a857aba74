#include "board/level_hint.hpp"

#include <gtest/gtest.h>

#include "drawn_board.hpp"

namespace tandem {
namespace {

// Red steps down onto fragile ground and back: the cell breaks behind it, and the goals are out
// of reach for good although moves are still possible.
TEST(LevelHint, SaysWhenNoWinIsLeft) {
    BoardState board = Draw({"R_B.F",  //
                             "F..._",  //
                             "FFr.b",  //
                             "._.F_"});
    EXPECT_EQ(FindHint(board).verdict, LevelHint::Verdict::Move);
    ASSERT_EQ(ApplyAll(board, {MoveToken::RedForward, MoveToken::RedBackward}), 2u);
    const LevelHint hint = FindHint(board);
    EXPECT_EQ(hint.verdict, LevelHint::Verdict::Stuck);
    BoardState tried = board;
    bool anyMove = false;
    for (MoveToken m : kAllMoves) anyMove = anyMove || Apply(tried, m).moved();
    EXPECT_TRUE(anyMove) << "stuck for the hint, not for the guide cells";
}

TEST(LevelHint, AtTheSolversLimitGivesNoVerdict) {
    const BoardState board = Draw({"R.B...",  //
                                   "......",  //
                                   "......",  //
                                   "...r.b"});
    SolveLimits limits;
    limits.maxStates = 2;
    EXPECT_EQ(FindHint(board, limits).verdict, LevelHint::Verdict::GaveUp);
    EXPECT_EQ(FindHint(board).verdict, LevelHint::Verdict::Move);
}

}  // namespace
}  // namespace tandem
