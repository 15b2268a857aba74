/*
 * Checks how a board appears, leaves and is replaced, and how the camera follows it. The tests
 * draw a small picture, build it either at once with GenerateLevel or after a wait with
 * ClearAndLoadLevel, then step the headless runner and count what is active, queued in pools or
 * newly cloned. Time moves only through the runner, so each advance decides whether a 0.25 s
 * animation or a transition has ended when the counts are read. CameraTest adds a camera that
 * finds the board through an ObjectHolder.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/camera_controller.hpp"
#include "board_fixture.hpp"
#include "core/object_holder.hpp"
#include "engine/render/camera.hpp"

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

struct PresentationTest : BoardFixture {
    PresentationTest() {
        AddStandardTypes();
        runner.AdvanceFrames(1);  // Start has run
    }

    // Seven cells are not black, so seven ground tiles, plus two pawns and a wall: the 10 objects
    // the tests below count on.
    LevelImage Level() const {
        return Picture({{kRedStart, W, W}, {B, kWallColor, W}, {kBlueStart, W, B}});
    }

    // Every object on the board: the ground entries and the elements.
    std::set<engine::SceneObject*> BoardObjects() const {
        // A set of pointers counts an object found in both matrices once and ignores which cell it
        // stands on, so reused tiles may swap places and two builds still compare equal.
        std::set<engine::SceneObject*> out;
        for (int x = 0; x < generator.Width(); ++x)
            for (int y = 0; y < generator.Height(); ++y)
                for (const ObjectGrid* g : {&generator.gridGroundCells, &generator.gridElements})
                    if (auto* o = g->get(x, y)) out.insert(o);
        return out;
    }
};

TEST_F(PresentationTest, ClearingReturnsElementsAtOnceAndGroundAfterItLeaves) {
    manager.grid = generator.GenerateLevel(Level());
    // Lets the 0.25 s entry slide finish before the board is cleared.
    runner.AdvanceSeconds(0.5f);
    std::vector<engine::SceneObject*> elements, grounds;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (auto* e = generator.gridElements.get(x, y)) elements.push_back(e);
            if (auto* g = generator.gridGroundCells.get(x, y)) grounds.push_back(g);
        }
    ASSERT_EQ(elements.size(), 3u);
    ASSERT_EQ(grounds.size(), 7u);

    generator.ClearGrid();
    for (auto* e : elements) EXPECT_FALSE(e->activeSelf()) << e->name;
    for (auto* g : grounds) EXPECT_TRUE(g->activeSelf());
    // Only the two pawns and the wall are back; the seven tiles are still playing their exit.
    EXPECT_EQ(QueuedObjects(), 3);
    EXPECT_EQ(generator.firstCellIndex, CellIndex::None());
    EXPECT_TRUE(generator.goalCells.empty());
    // The matrices stay until the next board replaces them.
    EXPECT_EQ(generator.gridElements.get(0, 0), elements[0]);

    runner.AdvanceSeconds(0.5f);
    for (auto* g : grounds) EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(QueuedObjects(), 10);
    EXPECT_EQ(ActiveCells(), 0);
}

TEST_F(PresentationTest, ElementThatIsItsOwnGroundIsReturnedOnce) {
    Color tileColor(0.3f, 0.3f, 0.9f, 1);
    CellType("own ground", tileColor, 1, &CubeTemplate("tile"), false);
    manager.grid = generator.GenerateLevel(Picture({{tileColor, W}}));
    runner.AdvanceSeconds(0.5f);
    generator.ClearGrid();
    runner.AdvanceSeconds(0.5f);
    // The tile is reached through the matrix after clearing, which works because ClearGrid leaves
    // the matrices filled.
    SceneObjectPool& tiles =
        *generator.gridElements.get(0, 0)->GetComponent<AnimateGridCell>()->pool;
    // A second return of the same object would make this 2.
    EXPECT_EQ(tiles.objects.size(), 1u);
    EXPECT_EQ(QueuedObjects(), 2);
}

TEST_F(PresentationTest, AnOwnGroundElementTakenAgainBeforeTheOldGroundLeftStaysOnTheBoard) {
    Color tileColor(0.3f, 0.3f, 0.9f, 1);
    CellType("own ground", tileColor, 1, &CubeTemplate("tile"), false);
    // The next board comes sooner than the old ground's 0.25 s leaving animation ends.
    generator.transitionBetweenLevels = 0.1f;
    // Built at about 0.1 s and cleared at 0.5 s, the tile is wanted again at about 0.6 s, while an
    // exit begun at 0.5 s would end only at 0.75 s. An exit still in force would then take the
    // tile off the new board.
    generator.ClearAndLoadLevel(Picture({{tileColor, W}}));
    runner.AdvanceSeconds(0.5f);
    generator.ClearAndLoadLevel(Picture({{tileColor, W}}));
    runner.AdvanceSeconds(1);
    engine::SceneObject* tile = generator.gridElements.get(0, 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->activeInHierarchy()) << "handed back to its pool while on the new board";
    // The tile and the one plain ground cell; the old ground has left by now.
    EXPECT_EQ(ActiveCells(), 2);
}

TEST_F(PresentationTest, BuildingTheSameLevelAgainMakesNoNewClones) {
    generator.transitionBetweenLevels = 1;
    generator.ClearAndLoadLevel(Level());
    runner.AdvanceSeconds(1.5f);
    int firstBuild = ClonesCreated();
    EXPECT_EQ(firstBuild, 10);
    auto before = BoardObjects();

    // The exit takes 0.25 s of the 1 s wait, so all 10 objects are back in their pools before the
    // rebuild needs them.
    generator.ClearAndLoadLevel(Level());
    runner.AdvanceSeconds(1.5f);
    EXPECT_EQ(ClonesCreated(), firstBuild);
    EXPECT_EQ(ActiveCells(), 10);
    EXPECT_EQ(BoardObjects(), before);  // the very same objects, reused
    EXPECT_EQ(manager.grid, Grid::FromRows({{8, 1, 1}, {0, 4, 1}, {9, 1, 0}}));
}

TEST_F(PresentationTest, TransitionWaitsItsTimeBeforeBuilding) {
    generator.transitionBetweenLevels = 0.5f;
    generator.ClearAndLoadLevel(Level());
    EXPECT_TRUE(generator.transitionPending());
    // 31 of the 32 frames that make up 0.5 s; the single frame below completes the wait.
    runner.AdvanceSeconds(0.5f - 1.0f / 64);
    EXPECT_TRUE(manager.grid.empty());
    EXPECT_EQ(ActiveCells(), 0);
    runner.AdvanceFrames(1);
    EXPECT_EQ(manager.grid.rows(), 3);
    EXPECT_EQ(ActiveCells(), 10);
    EXPECT_FALSE(generator.transitionPending());
}

TEST_F(PresentationTest, SecondLoadDuringTheWaitReplacesTheFirst) {
    generator.transitionBetweenLevels = 1;
    generator.ClearAndLoadLevel(Level());
    runner.AdvanceSeconds(0.5f);
    LevelImage small = Picture({{kRedStart, W, kBlueStart}});
    generator.ClearAndLoadLevel(small);
    // Now at 1.25 s: the first request was due at 1 s, the second is due at 1.5 s.
    runner.AdvanceSeconds(0.75f);  // the first request would have built by now
    EXPECT_EQ(ActiveCells(), 0);
    runner.AdvanceSeconds(0.5f);
    runner.AdvanceSeconds(3);  // and nothing more is built later
    // One board, and every object that exists is on it or in a queue.
    EXPECT_EQ(manager.grid, Grid::FromRows({{8, 1, 9}}));
    // Three ground tiles and two pawns.
    EXPECT_EQ(ActiveCells(), 5);
    EXPECT_EQ(ClonesCreated(), ActiveCells() + QueuedObjects());
}

TEST_F(PresentationTest, SecondLoadAfterABuildClearsItFirst) {
    generator.transitionBetweenLevels = 1;
    generator.ClearAndLoadLevel(Level());
    runner.AdvanceSeconds(1.5f);
    generator.ClearAndLoadLevel(Level());
    generator.ClearAndLoadLevel(Level());  // again at once: the board is already down
    runner.AdvanceSeconds(1.5f);
    EXPECT_EQ(ActiveCells(), 10);
    // An object queued twice by the repeated clearing, or a board left standing, would upset these
    // two counts.
    EXPECT_EQ(ClonesCreated(), 10);
}

struct CameraTest : PresentationTest {
    ObjectHolder& holder = assets.Create<ObjectHolder>("grid holder");
    engine::SceneObject& cameraObject = engine.CreateObject("camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    CameraController& controller = cameraObject.AddComponent<CameraController>();

    CameraTest() {
        holder.held = &boardObject;
        controller.gridGenerator = &holder;
        controller.offset = Vec3(0, 10, -3);
        // The camera objects are made after the base constructor has run its frame, so they need
        // one of their own, with the holder and offset already set.
        runner.AdvanceFrames(1);
    }
};

TEST_F(CameraTest, CameraSitsOverTheCentrePlusOffset) {
    generator.GenerateLevel(Picture({{W, W, W, W}, {W, W, W, W}}));
    controller.MoveCamera();
    // The midpoint of two opposite corner cells of the 2 by 4 board is its centre.
    Vec3 centre = (generator.GetGroundPosition(0, 0) + generator.GetGroundPosition(1, 3)) * 0.5f;
    EXPECT_TRUE(engine::Near(cameraObject.transform().position(), centre + Vec3(0, 10, -3)));
}

TEST_F(CameraTest, ZoomGrowsWithTheDistanceToTheLastCornerUpToItsLimit) {
    generator.horizontalPadding = generator.verticalPadding = 0;
    struct Case {
        int columns;  // one row: the first cell to the last corner is columns - 1 units
        float zoom;
    };
    for (bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        // The zoom starts at 5.6 and gains 0.54 per unit: 5 units give 5.6 + 2.7 = 8.3 and 10
        // units give exactly 11. At 14 units it would be 13.16, but the limit holds it at 11.
        for (Case c : {Case{1, 5.6f}, {6, 8.3f}, {11, 11}, {15, 11}}) {
            generator.GenerateLevel(Picture({std::vector<Color>(c.columns, W)}));
            controller.RecalculateCamera();
            // The same figure is read as a size or as a field of view, depending on the
            // projection.
            float zoom = orthographic ? camera.orthographicSize : camera.fieldOfView;
            EXPECT_NEAR(zoom, c.zoom, 1e-4) << c.columns << " columns";
        }
    }
}

}  // namespace
}  // namespace tandem
