/*
 * Tests the editable board behind a level editor: painting with its rules for pawns and goals,
 * resizing, undo and redo, and conversion to and from share codes. A draft keeps a grid of roles
 * plus a history of changes; each test drives one draft through a sequence and compares copies of
 * its grid taken along the way. Painting keeps the two pawns, and likewise the two goals, within
 * reach of each other, so the order of paints matters. The share code tests pass a grid through
 * cell values and back using the same list of roles.
 */
#include "board/level_draft.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tandem {
namespace {

// The roles of the game's cell values, in the order of content/cells.json.
const std::vector<CellRole> kRoles = {
    CellRole::Hole,     CellRole::Ground, CellRole::RedPawn, CellRole::BluePawn, CellRole::RedGoal,
    CellRole::BlueGoal, CellRole::Door,   CellRole::Switch,  CellRole::Fragile,  CellRole::Wall};

using R = CellRole;

// One paint after a few others: what comes of it.
struct PaintCase {
    const char* what;
    // Painted in this order on a new draft, and each of them has to be accepted.
    std::vector<std::pair<CellIndex, CellRole>> before;
    CellIndex at;
    CellRole role;
    // Empty when the paint is accepted.
    std::optional<PaintRefusal> refused;
};

TEST(LevelDraft, PaintsAndRefusesPawnsAndGoalsOffTheirPartnersRing) {
    // The allowed places are two cells away in a line or a knight's move away. From (3, 3), (3, 5)
    // and (4, 5) are accepted, while (3, 4) is too near and (1, 1) too far.
    const std::vector<PaintCase> cases = {
        {"any cell type on plain ground", {}, {1, 1}, R::Wall, std::nullopt},
        {"outside the board", {}, {7, 0}, R::Wall, PaintRefusal::OutsideBoard},
        {"a negative cell", {}, {0, -1}, R::Ground, PaintRefusal::OutsideBoard},
        {"the first pawn anywhere", {}, {6, 6}, R::BluePawn, std::nullopt},
        {"two apart in a line", {{{3, 3}, R::RedPawn}}, {3, 5}, R::BluePawn, std::nullopt},
        {"two apart diagonally",
         {{{3, 3}, R::RedPawn}},
         {1, 1},
         R::BluePawn,
         PaintRefusal::PawnsNotBonded},
        {"a knight's move", {{{3, 3}, R::RedPawn}}, {4, 5}, R::BluePawn, std::nullopt},
        {"next to it", {{{3, 3}, R::RedPawn}}, {3, 4}, R::BluePawn, PaintRefusal::PawnsNotBonded},
        {"on it", {{{3, 3}, R::RedPawn}}, {3, 3}, R::BluePawn, PaintRefusal::PawnsNotBonded},
        {"three apart", {{{0, 0}, R::BluePawn}}, {0, 3}, R::RedPawn, PaintRefusal::PawnsNotBonded},
        {"goals like pawns",
         {{{2, 2}, R::RedGoal}},
         {2, 3},
         R::BlueGoal,
         PaintRefusal::GoalsNotBonded},
        {"a goal on its partner's ring", {{{2, 2}, R::RedGoal}}, {0, 3}, R::BlueGoal, std::nullopt},
        {"a goal is not held to the pawns",
         {{{0, 0}, R::RedPawn}},
         {0, 1},
         R::BlueGoal,
         std::nullopt},
    };
    for (const PaintCase& c : cases) {
        LevelDraft draft;
        for (auto [cell, role] : c.before)
            ASSERT_EQ(draft.Paint(cell, role), std::nullopt) << c.what;
        // A copy, not a reference, so that it still holds the old cells after the next paint.
        const DraftGrid before = draft.grid();
        EXPECT_EQ(draft.Paint(c.at, c.role), c.refused) << c.what;
        if (c.refused)
            EXPECT_EQ(draft.grid(), before) << c.what << ": a refusal changes nothing";
        else
            EXPECT_EQ(draft.at(c.at), c.role) << c.what;
    }
}

TEST(LevelDraft, APawnOrGoalPaintedAgainMovesAndLeavesGround) {
    LevelDraft draft;
    ASSERT_EQ(draft.Paint({0, 0}, R::RedPawn), std::nullopt);
    ASSERT_EQ(draft.Paint({0, 2}, R::BluePawn), std::nullopt);
    // Red moves within the blue pawn's ring: one red pawn, its old cell ground again.
    ASSERT_EQ(draft.Paint({2, 2}, R::RedPawn), std::nullopt);
    EXPECT_EQ(draft.at({0, 0}), R::Ground);
    EXPECT_EQ(draft.grid().Find(R::RedPawn), (CellIndex{2, 2}));
    // Painting over a pawn removes it; the draft then says what it lacks.
    ASSERT_EQ(draft.Paint({0, 2}, R::Hole), std::nullopt);
    // The red pawn is still on the board, so the blue one is the first thing missing.
    EXPECT_EQ(draft.Problem(), DraftProblem::NoBluePawn);
    // With the partner gone, the red pawn may go anywhere.
    EXPECT_EQ(draft.Paint({6, 6}, R::RedPawn), std::nullopt);
}

TEST(LevelDraft, SaysWhatAPlayableLevelStillLacks) {
    LevelDraft draft;
    // An empty draft lacks all four pieces but names one at a time: red pawn, blue pawn, red goal,
    // blue goal.
    EXPECT_EQ(draft.Problem(), DraftProblem::NoRedPawn);
    draft.Paint({0, 0}, R::RedPawn);
    EXPECT_EQ(draft.Problem(), DraftProblem::NoBluePawn);
    draft.Paint({0, 2}, R::BluePawn);
    EXPECT_EQ(draft.Problem(), DraftProblem::NoRedGoal);
    draft.Paint({4, 4}, R::RedGoal);
    EXPECT_EQ(draft.Problem(), DraftProblem::NoBlueGoal);
    // (4, 6) is two cells from the red goal; a place off its ring would be refused and the draft
    // would still lack a blue goal.
    draft.Paint({4, 6}, R::BlueGoal);
    EXPECT_TRUE(draft.playable());
}

TEST(LevelDraft, ResizeKeepsWhatFitsFromTheTopLeftAndClampsItsSides) {
    LevelDraft draft(5, 5);
    draft.Paint({0, 0}, R::RedPawn);
    draft.Paint({4, 4}, R::Wall);
    // One call shrinks the rows from 5 to 4 and widens the columns from 5 to 8, so losing and
    // adding cells are tested together.
    ASSERT_TRUE(draft.Resize(4, 8));
    EXPECT_EQ(draft.rows(), 4);
    EXPECT_EQ(draft.columns(), 8);
    EXPECT_EQ(draft.at({0, 0}), R::RedPawn);
    EXPECT_EQ(draft.grid().Find(R::Wall), CellIndex::None()) << "row 4 no longer fits";
    EXPECT_EQ(draft.at({3, 7}), R::Ground) << "new cells are ground";
    // 1 is raised to the smallest side, 3, and 40 lowered to the largest, 16.
    EXPECT_TRUE(draft.Resize(1, 40));
    EXPECT_EQ(draft.rows(), LevelDraft::kMinSide);
    EXPECT_EQ(draft.columns(), LevelDraft::kMaxSide);
    EXPECT_FALSE(draft.Resize(0, 99)) << "the same clamped size changes nothing";
    // The constructor clamps in the same way: 0 x 100 becomes 3 x 16, which is 48 cells.
    EXPECT_EQ(LevelDraft(0, 100).grid().roles.size(), 3u * 16u);
}

TEST(LevelDraft, UndoAndRedoStepThroughEveryChange) {
    LevelDraft draft(4, 4);
    const DraftGrid empty = draft.grid();
    EXPECT_FALSE(draft.CanUndo());
    draft.Paint({1, 1}, R::Wall);
    const DraftGrid painted = draft.grid();
    draft.Paint({1, 1}, R::Wall);  // the same again: no step
    draft.Resize(6, 6);
    ASSERT_TRUE(draft.Undo());
    EXPECT_EQ(draft.grid(), painted);
    // Had the repeated paint been recorded as a step, this undo would still show the wall.
    ASSERT_TRUE(draft.Undo());
    EXPECT_EQ(draft.grid(), empty);
    EXPECT_FALSE(draft.Undo());
    ASSERT_TRUE(draft.Redo());
    EXPECT_EQ(draft.grid(), painted);
    // A new change drops what had been undone.
    const uint64_t revision = draft.revision();
    draft.Paint({0, 0}, R::Switch);
    EXPECT_GT(draft.revision(), revision);
    EXPECT_FALSE(draft.CanRedo());
    // The resize to 6 x 6 was still waiting to be redone, and the new paint dropped it.
    EXPECT_EQ(draft.rows(), 4);
    ASSERT_TRUE(draft.Clear());
    // Clearing keeps the 4 x 4 size and turns all cells to ground, as one step that can be undone.
    EXPECT_EQ(draft.grid(), empty);
    ASSERT_TRUE(draft.Undo());
    EXPECT_EQ(draft.at({0, 0}), R::Switch);
}

TEST(LevelDraft, AStrokeIsOneStepOfUndo) {
    LevelDraft draft(4, 4);
    // A step from before the stroke, at which undoing the stroke has to stop.
    draft.Paint({0, 0}, R::Switch);
    const DraftGrid before = draft.grid();
    draft.BeginStroke();
    draft.Paint({1, 1}, R::Wall);
    draft.Paint({1, 2}, R::Wall);
    draft.Paint({1, 3}, R::Wall);
    draft.EndStroke();
    ASSERT_TRUE(draft.Undo());
    EXPECT_EQ(draft.grid(), before) << "the whole stroke goes at once";
    ASSERT_TRUE(draft.Redo());
    EXPECT_EQ(draft.at({1, 3}), R::Wall);

    // A stroke that starts on a cell already painted does not swallow the step before it.
    draft.BeginStroke();
    // This cell is a wall already, so nothing changes and the stroke's step begins with the next
    // paint. If that joined the earlier stroke's step, the undo would take (1, 1) away too.
    draft.Paint({1, 3}, R::Wall);
    draft.Paint({2, 3}, R::Wall);
    draft.EndStroke();
    ASSERT_TRUE(draft.Undo());
    EXPECT_EQ(draft.at({2, 3}), R::Ground);
    EXPECT_EQ(draft.at({1, 1}), R::Wall);

    // An undo inside a stroke ends what it can join.
    draft.BeginStroke();
    draft.Paint({3, 0}, R::Hole);
    draft.Undo();
    // The step this stroke began has been undone, so this paint has to open a new one. Joined to
    // the step now on top, it would make the next undo remove the first stroke's walls.
    draft.Paint({3, 1}, R::Hole);
    draft.EndStroke();
    ASSERT_TRUE(draft.Undo());
    EXPECT_EQ(draft.at({3, 1}), R::Ground);
    EXPECT_EQ(draft.at({1, 3}), R::Wall);
}

TEST(LevelDraft, RoundTripsEveryCellTypeThroughAShareCode) {
    // The sides differ, so swapped rows and columns would show in the comparison.
    LevelDraft draft(5, 6);
    // With the untouched ground these cover all ten roles. Each pair stands two cells apart, since
    // Paint would otherwise refuse its second piece.
    const std::vector<std::pair<CellIndex, CellRole>> cells = {
        {{0, 0}, R::RedPawn},  {{0, 2}, R::BluePawn}, {{4, 3}, R::RedGoal},
        {{4, 5}, R::BlueGoal}, {{1, 0}, R::Hole},     {{1, 1}, R::Door},
        {{1, 2}, R::Switch},   {{1, 3}, R::Fragile},  {{1, 4}, R::Wall}};
    for (auto [cell, role] : cells) ASSERT_EQ(draft.Paint(cell, role), std::nullopt);
    // The same kRoles must serve all three conversions, as a role's place in it is the value that
    // the code carries.
    LevelCodeEncode encoded = EncodeLevelCode(draft.ToCells(kRoles));
    ASSERT_EQ(encoded.error, "");
    LevelCodeDecode decoded = DecodeLevelCode(encoded.code, kRoles);
    ASSERT_TRUE(decoded.cells) << decoded.error;
    DraftOpen opened = DraftOfCells(*decoded.cells, kRoles);
    ASSERT_TRUE(opened.grid) << opened.error;
    EXPECT_EQ(*opened.grid, draft.grid());
}

TEST(LevelDraft, OpensSmallBoardsWidenedWithHolesAndRefusesWhatItCannotHold) {
    // A 2 x 5 board: its cells kept, holes around them up to the smallest side.
    LevelCells small{2, 5, {2, 1, 3, 1, 1, 4, 1, 5, 1, 1}};
    DraftOpen opened = DraftOfCells(small, kRoles);
    ASSERT_TRUE(opened.grid) << opened.error;
    EXPECT_EQ(opened.grid->rows, 3);
    EXPECT_EQ(opened.grid->at({0, 2}), R::BluePawn);
    // The added third row is holes, unlike the ground that Resize adds, so the opened board gains
    // no cells to walk on.
    EXPECT_EQ(opened.grid->at({2, 4}), R::Hole);

    // 17 rows is one more than a draft can hold, although a share code takes sides of up to 64.
    LevelCells big{17, 4, std::vector<uint8_t>(68, 1)};
    EXPECT_NE(DraftOfCells(big, kRoles).error.find("up to 16 x 16"), std::string::npos);
    // The fifth value, at index 4, is cell (1, 1) in a board 3 wide, since 1 * 3 + 1 = 4.
    LevelCells unknown{3, 3, {1, 1, 1, 1, 12, 1, 1, 1, 1}};
    EXPECT_NE(DraftOfCells(unknown, kRoles).error.find("(1, 1) has the value 12"),
              std::string::npos);
}

}  // namespace
}  // namespace tandem
