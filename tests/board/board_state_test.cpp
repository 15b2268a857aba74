#include "board/board_state.hpp"

#include <gtest/gtest.h>

#include "board/cell_wiring.hpp"
#include "board/drawn_board.hpp"

namespace tandem {
namespace {

// Each refusal reason, from the first check that fails; a refused move changes nothing.
TEST(BoardRules, RefusalsAreTypedAndLeaveTheBoardAlone) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        MoveToken move;
        Refusal reason;
    };
    const std::vector<Case> cases = {
        {"off the board", {"R..", "...", "B.."}, MoveToken::RedForward, Refusal::OffBoard},
        {"onto a hole", {"_R.", "...", ".B."}, MoveToken::RedForward, Refusal::NotGround},
        {"onto a closed door", {"DR.", "...", ".B."}, MoveToken::RedForward, Refusal::NotGround},
        {"onto the other pawn's ring cell that is a wall",
         {"WR.", "...", ".B."},
         MoveToken::RedForward,
         Refusal::NotGround},
        {"pawns not bonded",
         {"R....", ".....", "....B"},
         MoveToken::BlueForward,
         Refusal::NotBonded},
    };
    for (const Case& c : cases) {
        BoardState s = Draw(c.rows);
        const BoardState before = s;
        const MoveOutcome out = Apply(s, c.move);
        ASSERT_FALSE(out.moved()) << c.what;
        EXPECT_EQ(*out.refused, c.reason) << c.what;
        EXPECT_TRUE(out.arrived.IsNone()) << c.what;
        EXPECT_EQ(s.grid, before.grid) << c.what;
        EXPECT_EQ(s.red, before.red) << c.what;
    }
}

TEST(BoardRules, TheBondMayNotSweepAcrossAWall) {
    // Red forward from above blue goes left, then diagonally down-left across (1, 1).
    BoardState s = Draw({"..R..", ".W...", "..B..", ".....", "....."});
    EXPECT_EQ(Apply(s, MoveToken::RedForward).arrived, (CellIndex{0, 1}));
    const MoveOutcome blocked = Apply(s, MoveToken::RedForward);
    EXPECT_EQ(blocked.refused, Refusal::BondBlocked);
}

TEST(BoardRules, SpecialCellsActWhenAPawnArrivesOrLeaves) {
    // Red walks forward around blue: onto a switch, which opens both doors, then onto fragile
    // ground, which breaks into a hole once red has left it.
    BoardState s = Draw({"DSR..", "F....", "..B..", "....D", "....."});
    const MoveOutcome onSwitch = Apply(s, MoveToken::RedForward);
    ASSERT_TRUE(onSwitch.moved());
    EXPECT_EQ(onSwitch.left, (CellIndex{0, 2}));
    EXPECT_EQ(onSwitch.arrived, (CellIndex{0, 1}));
    EXPECT_TRUE(onSwitch.doorsOpened);
    EXPECT_FALSE(onSwitch.broke);
    EXPECT_EQ(s.grid.at(0, 2), kGroundId) << "the start cell is ground once the pawn is off it";
    EXPECT_EQ(s.grid.at(0, 0), kGroundId);
    EXPECT_EQ(s.grid.at(3, 4), kGroundId);

    const MoveOutcome onFragile = Apply(s, MoveToken::RedForward);
    ASSERT_EQ(onFragile.arrived, (CellIndex{1, 0}));
    EXPECT_FALSE(onFragile.doorsOpened) << "the doors open once";
    EXPECT_FALSE(onFragile.broke);
    const MoveOutcome offFragile = Apply(s, MoveToken::RedForward);
    ASSERT_TRUE(offFragile.moved());
    EXPECT_TRUE(offFragile.broke);
    EXPECT_EQ(s.grid.at(1, 0), kHoleId);
    EXPECT_EQ(Apply(s, MoveToken::RedBackward).refused, Refusal::NotGround)
        << "a broken cell is a hole";
}

TEST(BoardRules, GoalsCountOnlyUnderTheirOwnColour) {
    BoardState s = Draw({"..R..", "b....", "..B..", ".....", "....."});
    const MoveOutcome out = Apply(s, MoveToken::RedForward);
    EXPECT_FALSE(out.redOnGoal);
    EXPECT_FALSE(out.blueOnGoal);
    BoardState t = Draw({"..R..", "r....", "..B.b", ".....", "....."});
    Apply(t, MoveToken::RedForward);
    const MoveOutcome won = Apply(t, MoveToken::RedForward);
    EXPECT_TRUE(won.redOnGoal);
    EXPECT_FALSE(won.won());
}

// The scene's cells take their decisions from the same rules: a goal's relay hears only the
// pawn the rules count on it, and a switch opens the doors on its first press only.
TEST(BoardRules, TheScenesCellsAskTheSameRules) {
    EXPECT_EQ(GoalPawnTag(CellRole::RedGoal), kRedPawnTag);
    EXPECT_EQ(GoalPawnTag(CellRole::BlueGoal), kBluePawnTag);
    EXPECT_EQ(GoalPawnTag(CellRole::Ground), "");
    EXPECT_TRUE(PressOpensDoors(CellRole::Switch, false));
    EXPECT_FALSE(PressOpensDoors(CellRole::Switch, true));
    EXPECT_FALSE(PressOpensDoors(CellRole::Fragile, false));
}

}  // namespace
}  // namespace tandem
