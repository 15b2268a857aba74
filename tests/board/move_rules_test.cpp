/*
 * Pins down the geometry of a single pawn step and the reasons for refusing one. Cells are written
 * as {row, column}, so a step up lowers the first number. Destination only does the arithmetic,
 * while CheckStep also reads the board and returns the target cell together with a refusal.
 */
#include "board/move_rules.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "board/grid.hpp"

namespace tandem {
namespace {

constexpr int R = kRedId;
constexpr int B = kBlueId;

// The eight single steps and where each leads from a cell, rows drawn downward.
TEST(MoveRules, EachStepLeadsToItsNeighbour) {
    struct Case {
        Step step;
        CellIndex to;
        const char* what;
    };
    const CellIndex from{2, 2};
    for (const Case& c : std::vector<Case>{
             {{StepKind::Horizontal, true}, {2, 3}, "right"},
             {{StepKind::Horizontal, false}, {2, 1}, "left"},
             {{StepKind::Vertical, true}, {1, 2}, "up"},
             {{StepKind::Vertical, false}, {3, 2}, "down"},
             {{StepKind::DiagonalLeft, true}, {1, 1}, "up and left"},
             {{StepKind::DiagonalLeft, false}, {3, 3}, "down and right"},
             {{StepKind::DiagonalRight, true}, {1, 3}, "up and right"},
             {{StepKind::DiagonalRight, false}, {3, 1}, "down and left"},
         })
        EXPECT_EQ(Destination(from, c.step), c.to) << c.what;
}

TEST(MoveRules, AStepIsCheckedWithoutTouchingTheBoard) {
    Grid grid(5, 5, kGroundId);
    grid.at(0, 2) = R;
    grid.at(2, 2) = B;
    const Grid before = grid;
    // The last argument is the cell of the other pawn, the step's anchor. Red goes from column 2
    // to column 1 and ends two rows and one column from blue, which is still allowed.
    const StepCheck left = CheckStep(grid, {0, 2}, {StepKind::Horizontal, false}, {2, 2});
    EXPECT_TRUE(left.allowed());
    EXPECT_EQ(left.to, (CellIndex{0, 1}));
    EXPECT_EQ(grid, before) << "checking moves nothing";
    EXPECT_EQ(CheckStep(grid, {0, 2}, {StepKind::Vertical, true}, {2, 2}).refusal,
              Refusal::OffBoard)
        << "row -1";
    EXPECT_EQ(CheckStep(grid, {0, 2}, {StepKind::DiagonalRight, true}, {2, 2}).refusal,
              Refusal::OffBoard);
    EXPECT_TRUE(CheckStep(grid, {0, 2}, {StepKind::DiagonalLeft, false}, {2, 2}).allowed());
}

TEST(MoveRules, AStepNeverEntersTheOtherPawn) {
    const Grid grid = Grid::FromRows({{R, B}});
    const StepCheck check = CheckStep(grid, {0, 0}, {StepKind::Horizontal, true}, {0, 1});
    EXPECT_EQ(check.refusal, Refusal::NotGround);
    // The target is reported even for a refused step, so a caller can tell which cell was in the
    // way.
    EXPECT_EQ(check.to, (CellIndex{0, 1}));
}

}  // namespace
}  // namespace tandem
