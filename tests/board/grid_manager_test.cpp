/*
 * Checks the rules by which one pawn turns around the other on the grid. The mover steps along a
 * ring of twelve cells around the anchor; a step is refused if its destination is not ground or
 * lies outside the matrix, or if the bond between the pawns would sweep over a blocking cell.
 * Moves write to the grid, predictions only answer, and a refusal is reported as the none index.
 * The tests set up small boards by hand, without a generator, and close with the search, the
 * single-cell edits and the text form.
 */
#include "board/grid_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace tandem {
namespace {

constexpr int R = GridManager::kRed;
constexpr int B = GridManager::kBlue;

// The twelve ring cells around the anchor, in forward (counter-clockwise) order.
const std::vector<CellIndex> kRing = {{-2, 0}, {-2, -1}, {-1, -2}, {0, -2}, {1, -2}, {2, -1},
                                      {2, 0},  {2, 1},   {1, 2},   {0, 2},  {-1, 2}, {-2, 1}};

struct GridManagerTest : ::testing::Test {
    // The engine has to be declared before the reference below it: members are initialised in this
    // order, and the grid object is created in the engine.
    engine::Engine engine;
    GridManager& gm = engine.CreateObject("Grid").AddComponent<GridManager>();

    // An open board of ground with the two pawns placed.
    void Open(int rows, int columns, CellIndex red, CellIndex blue) {
        // Each call replaces the whole matrix, so blockers or holes set for an earlier case do not
        // carry over. Both pawn cells must lie inside the given size.
        gm.grid = Grid(rows, columns, GridManager::kGround);
        gm.grid.at(red.x, red.y) = R;
        gm.grid.at(blue.x, blue.y) = B;
    }
};

TEST_F(GridManagerTest, FirstMovesOfTheWorkedExample) {
    Open(5, 5, {0, 2}, {2, 2});
    // Red's offset from blue is (0, 2) - (2, 2) = (-2, 0). The next ring entry is (-2, -1), which
    // gives cell (0, 1).
    EXPECT_EQ(gm.MoveBoxOnGrid(true, R, B), (CellIndex{0, 1}));
    EXPECT_EQ(gm.grid.at(0, 2), 1);
    EXPECT_EQ(gm.grid.at(0, 1), R);

    // The second forward step is diagonal and must not sweep across (1, 1).
    gm.grid.at(1, 1) = GridManager::kBondBlocker;
    EXPECT_EQ(gm.MoveBoxOnGrid(true, R, B), CellIndex::None());
    EXPECT_EQ(gm.grid.at(0, 1), R) << "a refused move changes nothing";
    gm.grid.at(1, 1) = GridManager::kGround;
    // With the blocker gone, the step goes on from offset (-2, -1) to (-1, -2), which is cell (1,
    // 0).
    EXPECT_EQ(gm.MoveBoxOnGrid(true, R, B), (CellIndex{1, 0}));
}

TEST_F(GridManagerTest, BackwardFromStraightAboveChecksNoBondCell) {
    Open(5, 5, {0, 2}, {2, 2});
    gm.grid.at(1, 2) = GridManager::kBondBlocker;  // between the pawns: leaving is not checked
    gm.grid.at(1, 3) = GridManager::kBondBlocker;
    EXPECT_EQ(gm.MoveBoxOnGrid(false, R, B), (CellIndex{0, 3}));
}

// Walks the ring forward and backward from every start cell and checks each step against the
// ring order; twelve steps bring the mover home and restore the board exactly.
TEST_F(GridManagerTest, TwelveStepsEitherWayWalkTheWholeRing) {
    // The ring reaches two cells out, so around (3, 3) it covers rows and columns 1 to 5. On a
    // board of seven, no step can fail at an edge.
    const CellIndex anchor{3, 3};
    for (bool forward : {true, false}) {
        for (size_t start = 0; start < kRing.size(); ++start) {
            Open(7, 7, {anchor.x + kRing[start].x, anchor.y + kRing[start].y}, anchor);
            const Grid before = gm.grid;
            for (size_t i = 1; i <= kRing.size(); ++i) {
                // Adding 12 before subtracting keeps the unsigned value from wrapping below zero.
                // Backward from entry 2, step 5 gives (2 + 12 - 5) % 12 = 9; forward from entry
                // 10, step 3 gives 13 % 12 = 1.
                size_t k = forward ? (start + i) % 12 : (start + 12 - i % 12) % 12;
                CellIndex expected{anchor.x + kRing[k].x, anchor.y + kRing[k].y};
                ASSERT_EQ(gm.MoveBoxOnGrid(forward, R, B), expected)
                    << (forward ? "forward" : "backward") << " from ring cell " << start
                    << ", step " << i;
            }
            // The grids are equal only if each cell the mover left was turned back into ground.
            EXPECT_EQ(gm.grid, before);
        }
    }
}

TEST_F(GridManagerTest, ForwardThenBackwardRestoresTheBoard) {
    for (const CellIndex& offset : kRing) {
        Open(7, 7, {3, 3}, {3 + offset.x, 3 + offset.y});  // blue turns around red
        const Grid before = gm.grid;
        // Here blue moves and red is the anchor, which shows that the rules depend on the order of
        // the arguments and not on the colour.
        ASSERT_FALSE(gm.MoveBoxOnGrid(true, B, R).IsNone()) << offset;
        ASSERT_FALSE(gm.MoveBoxOnGrid(false, B, R).IsNone()) << offset;
        EXPECT_EQ(gm.grid, before) << offset;
    }
}

// For each ring position and sense, the cell whose 4 must refuse the step (or none).
// No cell is checked (not one of the anchor's neighbours).
constexpr CellIndex kNothing{99, 99};

// One row of the table: where the mover stands relative to the anchor, which way it turns, and the
// single neighbour of the anchor that can refuse this step.
struct BondCase {
    CellIndex offset;
    bool forward;
    CellIndex blocker;  // offset from the anchor, or kNothing
};

TEST_F(GridManagerTest, EachStepChecksExactlyItsBondCell) {
    // The first twelve rows turn forward, the other twelve backward. For example, a mover at (-1,
    // -2) going forward ends at (0, -2), and the bond sweeps over (0, -1). Steps that start
    // straight above, below or beside the anchor check no cell.
    const std::vector<BondCase> cases = {
        {{-2, 0}, true, kNothing},  {{-2, -1}, true, {-1, -1}},  {{-1, -2}, true, {0, -1}},
        {{0, -2}, true, kNothing},  {{1, -2}, true, {1, -1}},    {{2, -1}, true, {1, 0}},
        {{2, 0}, true, kNothing},   {{2, 1}, true, {1, 1}},      {{1, 2}, true, {0, 1}},
        {{0, 2}, true, kNothing},   {{-1, 2}, true, {-1, 1}},    {{-2, 1}, true, {-1, 0}},
        {{-2, 0}, false, kNothing}, {{-2, 1}, false, {-1, 1}},   {{-1, 2}, false, {0, 1}},
        {{0, 2}, false, kNothing},  {{1, 2}, false, {1, 1}},     {{2, 1}, false, {1, 0}},
        {{2, 0}, false, kNothing},  {{2, -1}, false, {1, -1}},   {{1, -2}, false, {0, -1}},
        {{0, -2}, false, kNothing}, {{-1, -2}, false, {-1, -1}}, {{-2, -1}, false, {-1, 0}},
    };
    const CellIndex anchor{3, 3};
    // The eight cells around the anchor are the only ones a bond can sweep.
    const std::vector<CellIndex> around = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                           {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    for (const BondCase& c : cases) {
        for (const CellIndex& n : around) {
            // The board is made anew for each neighbour, so exactly one blocker stands on it at a
            // time. That shows both that the listed cell refuses the step and that the other seven
            // do not.
            Open(7, 7, {anchor.x + c.offset.x, anchor.y + c.offset.y}, anchor);
            gm.grid.at(anchor.x + n.x, anchor.y + n.y) = GridManager::kBondBlocker;
            // An entry of kNothing equals none of the eight neighbours, so for those rows each
            // prediction has to succeed.
            const bool blocks = n == c.blocker;
            EXPECT_EQ(gm.PredictBoxOnGrid(c.forward, R, B).IsNone(), blocks)
                << "mover at " << c.offset << (c.forward ? " forward" : " backward")
                << ", blocker at " << n;
        }
    }
}

TEST_F(GridManagerTest, HolesStopTheMoverButNeverTheBond) {
    Open(5, 5, {0, 2}, {2, 2});
    gm.grid.at(1, 1) = GridManager::kHole;
    gm.grid.at(1, 2) = GridManager::kHole;
    EXPECT_EQ(gm.MoveBoxOnGrid(true, R, B), (CellIndex{0, 1}));
    EXPECT_EQ(gm.MoveBoxOnGrid(true, R, B), (CellIndex{1, 0})) << "hole at (1, 1) is swept";

    // The same hole has a different effect as a destination: the mover cannot enter it, although
    // the bond may pass over it.
    Open(5, 5, {0, 2}, {2, 2});
    gm.grid.at(0, 1) = GridManager::kHole;
    EXPECT_EQ(gm.MoveBoxOnGrid(true, R, B), CellIndex::None());
}

TEST_F(GridManagerTest, OnlyGroundCanBeEntered) {
    // Of the ids 0 to 7 only 1, plain ground, is left out. The values 10 and -1 show that an id
    // without a meaning of its own is refused too, not treated as ground.
    for (int id : {0, 2, 3, 4, 5, 6, 7, 10, -1}) {
        Open(5, 5, {0, 2}, {2, 2});
        gm.grid.at(0, 1) = id;
        EXPECT_EQ(gm.MoveBoxOnGrid(true, R, B), CellIndex::None()) << "id " << id;
        EXPECT_EQ(gm.grid.at(0, 2), R);
    }
}

TEST_F(GridManagerTest, DestinationsOutsideTheMatrixAreRefused) {
    struct Case {
        CellIndex red, blue;
        bool forward;
        const char* why;
    };
    // In the two diagonal cases only one coordinate leaves the matrix: (-1, 1) has a valid column
    // and (1, -1) a valid row. Both have to be checked, each on its own.
    const std::vector<Case> cases = {
        {{0, 0}, {2, 0}, true, "forward from straight above at the left edge: column -1"},
        {{0, 4}, {2, 4}, false, "backward at the right edge: column 5"},
        {{0, 2}, {0, 4}, false, "in the anchor's row on the top edge: row -1"},
        {{4, 2}, {4, 0}, false, "in the anchor's row on the bottom edge: row 5"},
        {{0, 2}, {1, 0}, true, "diagonal up-left: row -1, column inside"},
        {{0, 0}, {2, 1}, true, "diagonal down-left: column -1, row inside"},
    };
    for (const Case& c : cases) {
        Open(5, 5, c.red, c.blue);
        const Grid before = gm.grid;
        EXPECT_EQ(gm.MoveBoxOnGrid(c.forward, R, B), CellIndex::None()) << c.why;
        EXPECT_EQ(gm.grid, before) << c.why;
    }
}

TEST_F(GridManagerTest, OddOffsetsAndMissingPawnsAreRefused) {
    Open(5, 5, {2, 2}, {0, 0});
    // Both pawns are overwritten with ground, so the search for the mover finds nothing and the
    // move has to stop there.
    gm.grid.at(2, 2) = 1;
    gm.grid.at(0, 0) = 1;
    EXPECT_EQ(gm.MoveBoxOnGrid(true, R, B), CellIndex::None()) << "no red pawn";

    // Red's offset from blue is (0, 0) - (1, 5) = (-1, -5), which is not on the ring, so no next
    // step exists in either direction.
    gm.grid = Grid(3, 7, 1);
    gm.grid.at(0, 0) = R;
    gm.grid.at(1, 5) = B;
    EXPECT_EQ(gm.MoveBoxOnGrid(true, R, B), CellIndex::None()) << "|dc| beyond 2 with dr not 0";
    EXPECT_EQ(gm.PredictBoxOnGrid(false, R, B), CellIndex::None());

    // The same pawn as mover and anchor: offset (0, 0).
    EXPECT_EQ(gm.MoveBoxOnGrid(true, R, R), CellIndex::None());
}

TEST_F(GridManagerTest, PredictionMatchesTheMoveAndLeavesTheBoardAlone) {
    for (const CellIndex& offset : kRing) {
        for (bool forward : {true, false}) {
            Open(7, 7, {3 + offset.x, 3 + offset.y}, {3, 3});
            // The blocker is at offset (-1, -1) from the anchor. It refuses the forward step from
            // (-2, -1) and the backward step from (-1, -2); for these two, both calls must return
            // none.
            gm.grid.at(2, 2) = GridManager::kBondBlocker;  // refuses some of the steps
            const Grid before = gm.grid;
            CellIndex predicted = gm.PredictBoxOnGrid(forward, R, B);
            EXPECT_EQ(gm.grid, before);
            EXPECT_EQ(gm.MoveBoxOnGrid(forward, R, B), predicted) << offset;
        }
    }
}

TEST_F(GridManagerTest, FindIndexInGridScansRowsThenColumns) {
    gm.grid = Grid::FromRows({{0, 0, 0}, {0, 0, 7}, {7, 0, 7}});
    // The value stands at (1, 2), (2, 0) and (2, 2). Scanning row by row meets (1, 2) first; going
    // by columns would have found (2, 0).
    EXPECT_EQ(gm.FindIndexInGrid(7), (CellIndex{1, 2}));
    EXPECT_EQ(gm.FindIndexInGrid(5), CellIndex::None());
    gm.grid = Grid();
    // An empty grid holds no cell at all, so even the id of a hole is not found.
    EXPECT_EQ(gm.FindIndexInGrid(0), CellIndex::None());
}

TEST_F(GridManagerTest, CellEditsAndCellChecks) {
    gm.grid = Grid::FromRows({{1, 4}, {0, 8}});
    // The two checks differ on holes: a pawn may enter only ground, while the bond may pass over
    // the hole at (1, 0) and is stopped by the 4 at (0, 1).
    EXPECT_TRUE(gm.CheckWalkableSpace(0, 0));
    EXPECT_FALSE(gm.CheckWalkableSpace(1, 0));
    EXPECT_FALSE(gm.CheckWalkableBondSpace(0, 1));
    EXPECT_TRUE(gm.CheckWalkableBondSpace(1, 0));
    gm.NullifyCell(0, 0);
    // The arguments are row, column and the new id, so this turns the blocker at (0, 1) into
    // ground.
    gm.ChangeElement(0, 1, 1);
    EXPECT_EQ(gm.grid, Grid::FromRows({{0, 1}, {0, 8}}));
    // Outside the matrix: no crash, nothing changes, nothing is walkable.
    gm.NullifyCell(5, 5);
    gm.ChangeElement(-1, 0, 4);
    EXPECT_FALSE(gm.CheckWalkableSpace(-1, 0));
    EXPECT_EQ(gm.grid, Grid::FromRows({{0, 1}, {0, 8}}));
}

TEST_F(GridManagerTest, ToStringListsEveryRowWithTrailingSeparators) {
    gm.grid = Grid::FromRows({{1, 0}, {8, 9}});
    // Each value is followed by a comma and a space, the last one of a row included, and an empty
    // grid leaves just the heading.
    EXPECT_EQ(gm.ToString(), "Grid:\n1, 0, \n8, 9, \n");
    gm.grid = Grid();
    EXPECT_EQ(gm.ToString(), "Grid:\n");
}

}  // namespace
}  // namespace tandem
