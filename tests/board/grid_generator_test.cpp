/*
 * Checks how the generator turns a picture into a board: which id each pixel gives the grid, which
 * objects are placed and where, and how positions and indices convert into each other. Tests add
 * cell types where the standard ones do not suffice, build a picture, and compare the returned
 * grid with the generator's element and ground tables. The later ones change or clear single
 * elements, which works on the manager's grid, so those tests store the built grid there first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.hpp"
#include "engine/log.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Vec3;
using testing::B;
using testing::BoardFixture;
using testing::kBlueStart;
using testing::kRedStart;
using testing::kWallColor;
using testing::W;

struct GeneratorTest : BoardFixture {
    GeneratorTest() { AddStandardTypes(); }

    // GenerateLevel places the objects and returns the grid without storing it in the manager. A
    // test that goes on to edit cells or read the manager's text has to assign the result to
    // `manager.grid` itself.
    Grid Build(const LevelImage& picture) { return generator.GenerateLevel(picture); }
};

TEST_F(GeneratorTest, OneWhitePixelIsOneGroundTileLeftOfAndBelowTheOrigin) {
    Grid grid = Build(Picture({{W}}));
    EXPECT_EQ(grid, Grid::FromRows({{1}}));
    ASSERT_NE(generator.gridGroundCells.get(0, 0), nullptr);
    // The first cell stands at minus half the cell count on each axis, so a board of one cell
    // starts at -1 / 2 = -0.5.
    EXPECT_EQ(generator.gridGroundCells.get(0, 0)->transform().position(), Vec3(-0.5f, 0, -0.5f));
    EXPECT_EQ(generator.gridElements.get(0, 0), nullptr);
    EXPECT_EQ(generator.firstCellIndex, (CellIndex{0, 0}));
    EXPECT_EQ(ActiveCells(), 1);
}

TEST_F(GeneratorTest, PictureRowsBecomeGridRowsFromTheTopEdge) {
    // 3 wide, 2 high: top row red, white, wall; bottom row black, white, blue.
    Grid grid = Build(Picture({{kRedStart, W, kWallColor}, {B, W, kBlueStart}}));
    EXPECT_EQ(grid, Grid::FromRows({{8, 1, 4}, {0, 1, 9}}));
    // The names run against the usual sense: Width counts the grid's rows, here 2, and Height its
    // columns, here 3. The first index of a cell is the row and runs along the world's x axis.
    EXPECT_EQ(generator.Width(), 2);
    EXPECT_EQ(generator.Height(), 3);
    EXPECT_EQ(generator.gridElements.get(0, 0)->name, "red pawn");   // top-left pixel
    EXPECT_EQ(generator.gridElements.get(1, 2)->name, "blue pawn");  // bottom-right pixel
    EXPECT_EQ(generator.gridGroundCells.get(1, 0), nullptr);         // black: nothing placed
}

TEST_F(GeneratorTest, PlacementAndIndexAreInverse) {
    std::vector<std::vector<Color>> rows(5, std::vector<Color>(4, W));
    Build(Picture(rows));
    // Five rows and four columns start at -5 / 2 = -2.5 and -4 / 2 = -2. Cells are 1.2 apart, so
    // the last one stands at -2.5 + 4 * 1.2 = 2.3 and -2 + 3 * 1.2 = 1.6.
    EXPECT_TRUE(engine::Near(generator.GetGroundPosition(0, 0), Vec3(-2.5f, 0, -2)));
    EXPECT_TRUE(engine::Near(generator.GetGroundPosition(4, 3), Vec3(2.3f, 0, 1.6f)));
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y) {
            Vec3 at = generator.GetGroundPosition(x, y);
            EXPECT_EQ(generator.GetIndex(at), (CellIndex{x, y}));
            // Height is ignored, and the ground tile stands where the formula says.
            EXPECT_EQ(generator.GetIndex(at + Vec3(0, 3, 0)), (CellIndex{x, y}));
            EXPECT_TRUE(
                engine::Near(generator.gridGroundCells.get(x, y)->transform().position(), at));
        }
    EXPECT_TRUE(engine::Near(generator.GetPawnPosition(4, 3, 1), Vec3(2.3f, 1, 1.6f)));
    // With false the call gives the place of the far corner, here (4, 3); with true it gives that
    // of the first cell.
    EXPECT_TRUE(engine::Near(generator.GetGroundFirst(false), Vec3(2.3f, 0, 1.6f)));
}

TEST_F(GeneratorTest, IndexRoundsHalvesToEven) {
    // Without padding the cells are exactly 1 apart, so a whole-number position falls on a half
    // and shows the rounding rule.
    generator.horizontalPadding = generator.verticalPadding = 0;
    Build(Picture({{W}}));  // one cell: index = round(position + 0.5)
    struct Case {
        float position;
        int index;
    };
    // Position 1 gives 1.5 and rounds up to 2, while position 2 gives 2.5 and rounds down to 2. On
    // the negative side, -1 gives -0.5, which becomes 0, and -2 gives -1.5, which becomes -2. The
    // last case, 0.6, is no half and rounds to 1 as usual.
    for (Case c : {Case{0, 0}, {1, 2}, {2, 2}, {-1, 0}, {-2, -2}, {0.1f, 1}})
        EXPECT_EQ(generator.GetIndex({c.position, 0, c.position}), (CellIndex{c.index, c.index}))
            << c.position;
}

TEST_F(GeneratorTest, FirstCellIsTheLeftmostNonBlackPixelOfTheFirstSuchRow) {
    Color clearBlack{0, 0, 0, 0};
    Grid grid = Build(Picture({{B, B, B}, {B, clearBlack, W}, {W, W, W}}));
    // Transparent black matches nothing: a hole, but it counts as the first cell.
    EXPECT_EQ(grid.at(1, 1), 0);
    EXPECT_EQ(generator.gridGroundCells.get(1, 1), nullptr);
    // The search goes row by row: row 0 is all black, and in row 1 the first pixel that differs
    // from opaque black is in column 1. The white pixel at (2, 0) is further left but comes in a
    // later row.
    EXPECT_EQ(generator.firstCellIndex, (CellIndex{1, 1}));
    EXPECT_TRUE(engine::Near(generator.GetGroundFirst(true), generator.GetGroundPosition(1, 1)));
}

TEST_F(GeneratorTest, RaisedTypesStandAtTheirLevelAndTypesWithoutGroundAreTheirOwnGround) {
    generator.cellYLevel = 1;
    auto& pillar = CubeTemplate("pillar");
    // This type stands at height 2 and brings no ground tile, so its own object has to fill the
    // ground entry of its cell as well.
    CellType("high", Color(0.1f, 0.2f, 0.3f, 1), 6, &pillar, false, 2);
    auto& tile = CubeTemplate("tile");
    CellType("flat", Color(0.3f, 0.2f, 0.1f, 1), 1, &tile, false, 0);
    Build(Picture({{Color(0.1f, 0.2f, 0.3f, 1), Color(0.3f, 0.2f, 0.1f, 1), kWallColor}}));

    engine::SceneObject* high = generator.gridElements.get(0, 0);
    EXPECT_FLOAT_EQ(high->transform().position().y, 2);
    EXPECT_EQ(generator.gridGroundCells.get(0, 0), high);
    // An element that is its cell's ground counts as the ground, at any height.
    EXPECT_EQ(generator.GetGroundCell({0, 0}), high);
    EXPECT_EQ(generator.GetGroundCell({0, 1}), generator.gridElements.get(0, 1));
    // The wall (yLevel 1) has a ground tile of its own under it.
    EXPECT_EQ(generator.GetGroundCell({0, 2})->name, "ground");
    EXPECT_FLOAT_EQ(generator.gridElements.get(0, 2)->transform().position().y, 1);
    // A row or a column outside the board gives null, so callers can ask about a neighbour without
    // checking the edges first.
    EXPECT_EQ(generator.GetGroundCell({-1, 2}), nullptr);
    EXPECT_EQ(generator.GetGroundCell({0, -1}), nullptr);
    EXPECT_EQ(generator.GetGroundTransform(0, 0), &high->transform());
}

TEST_F(GeneratorTest, EveryTypeOfTheColourIsAppliedAndTheLastIdWins) {
    Color shared(0.2f, 0.4f, 0.6f, 1);
    CellType("first", shared, 5, &CubeTemplate("first"));
    CellType("second", shared, 7, &CubeTemplate("second"));
    Grid grid = Build(Picture({{shared}}));
    // Both types are placed in the order they were added, and the second overwrites the id and the
    // element entry of the first.
    EXPECT_EQ(grid.at(0, 0), 7);
    EXPECT_EQ(generator.gridElements.get(0, 0)->name, "second");
    std::vector<std::string> active;
    for (auto* cell : engine.FindObjectsOfType<AnimateGridCell>())
        active.push_back(cell->gameObject().name);
    // The order in which the engine finds objects is not part of the check, so the names are
    // sorted. Each type laid its own ground tile, hence two of them on one cell.
    std::sort(active.begin(), active.end());
    EXPECT_EQ(active, (std::vector<std::string>{"first", "ground", "ground", "second"}));
}

TEST_F(GeneratorTest, ElementChangesTurnCellsIntoGroundOrHoles) {
    Color door(0.9f, 0.1f, 0.1f, 1);
    CellType("door", door, 3, &CubeTemplate("door"));
    manager.grid = Build(Picture({{door, door, W}}));
    engine::SceneObject* first = generator.gridElements.get(0, 0);

    // ChangeElement leaves walkable ground with id 1 and ClearElement leaves a hole with id 0.
    // Both empty the element entry.
    generator.ChangeElement(0, 0);  // the cell becomes ground
    EXPECT_EQ(manager.grid.at(0, 0), 1);
    EXPECT_EQ(generator.gridElements.get(0, 0), nullptr);
    EXPECT_TRUE(first->activeSelf());  // left for the caller to animate away

    generator.ClearElement(0, 1);
    EXPECT_EQ(manager.grid.at(0, 1), 0);
    EXPECT_EQ(generator.gridElements.get(0, 1), nullptr);
    EXPECT_NE(generator.gridGroundCells.get(0, 1), nullptr);  // its ground entry stays

    // Cells without element are left alone.
    generator.ChangeElement(0, 2);
    generator.ClearElement(0, 2);
    // The first cell lost its element above, so this call must not turn its ground into a hole: it
    // stays 1 in the final grid.
    generator.ClearElement(0, 0);
    EXPECT_EQ(manager.grid, Grid::FromRows({{1, 0, 1}}));
}

TEST_F(GeneratorTest, ClearedElementLeavesWithItsAnimationAndGoesBackToItsPool) {
    Color fragile(0.7f, 0.7f, 0.1f, 1);
    CellType("fragile", fragile, 1, &CubeTemplate("fragile"));
    manager.grid = Build(Picture({{fragile}}));
    engine::SceneObject* element = generator.gridElements.get(0, 0);
    // Unlike ChangeElement, which leaves the object to its caller, ClearElement starts the leaving
    // animation itself; the object stays active until that ends.
    generator.ClearElement(0, 0);
    EXPECT_TRUE(element->activeSelf());
    runner.AdvanceSeconds(0.5f);
    EXPECT_FALSE(element->activeSelf());
    // The pool is looked up by the template the element was made from, and its list must hold the
    // returned element exactly once.
    EXPECT_EQ(
        generator.SearchForPool(element->GetComponent<AnimateGridCell>()->pool->template_.get())
            .objects.size(),
        1u);
}

TEST_F(GeneratorTest, ChangesBeforeAnyBoardDoNothing) {
    generator.ChangeElement(0, 0);
    generator.ClearElement(0, 0);
    generator.ClearGrid();
    EXPECT_TRUE(manager.grid.empty());
    EXPECT_EQ(generator.GetGroundCell({0, 0}), nullptr);
}

TEST_F(GeneratorTest, BoardIsReadyBeforeTheManagerHoldsIt) {
    auto& levelReady = assets.Create<GameEvent>("level ready");
    generator.levelReady = &levelReady;
    // A grid two columns wide stands in for the previous board, so the listener can tell the old
    // grid from the new one with three.
    manager.grid = Grid::FromRows({{1, 1}});
    std::vector<std::string> log;
    Listen(levelReady, [&] {
        log.push_back(std::to_string(ActiveCells()) + " cells, old grid " +
                      std::to_string(manager.grid.columns()) + " wide");
    });
    generator.level = Picture({{W, W, W}});
    // NextLevel raises the event after the cells are placed but before it hands the grid over. A
    // listener may therefore use the new objects but still reads the old grid from the manager.
    generator.NextLevel();
    EXPECT_EQ(log, std::vector<std::string>{"3 cells, old grid 2 wide"});
    EXPECT_EQ(manager.grid, Grid::FromRows({{1, 1, 1}}));
}

TEST_F(GeneratorTest, MissingCellSetIsReportedAndBuildsNothing) {
    generator.cells = nullptr;
    engine::LogCapture log;
    Grid grid = Build(Picture({{W, kRedStart}}));
    // The grid still takes its size from the picture, one row of two cells, but without types each
    // pixel stays a hole.
    EXPECT_EQ(grid, Grid::FromRows({{0, 0}}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"board: no cell types to build the board with"});
    EXPECT_EQ(ActiveCells(), 0);
}

TEST_F(GeneratorTest, TextIsTheManagersText) {
    // The text is read from the manager's grid, so the board has to be stored there first.
    manager.grid = Build(Picture({{W, B}, {kRedStart, kBlueStart}}));
    EXPECT_EQ(generator.ToString(), "Grid:\n1, 0, \n8, 9, \n");
}

}  // namespace
}  // namespace tandem
