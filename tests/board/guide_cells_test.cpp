/*
 * Builds small boards from pictures and checks what ShowGuideCells does with them: it raises the
 * stuck event when no turn is possible and a goal is still free, and tints the ground each pawn
 * could turn to. A counter in the base fixture hears the event, and the derived fixture adds
 * tintable ground and goals. A board has to be built, and its goals occupied if the case needs
 * that, before ShowGuideCells is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/cell_recolorer.hpp"
#include "board/goal_cell.hpp"
#include "board_fixture.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "engine/render/material.hpp"

namespace tandem {
namespace {

using engine::Color;
using testing::B;
using testing::BoardFixture;
using testing::kBlueStart;
using testing::kGoalColor;
using testing::kRedStart;
using testing::W;

// A board that says when the pawns are stuck (the scene shows the notice on that event).
struct GuideCellsTest : BoardFixture {
    GameEvent& stuck = assets.Create<GameEvent>("playerStuck");
    int stuckRaised = 0;

    GuideCellsTest() {
        AddStandardTypes();
        generator.playerStuck = &stuck;
        auto& listener = engine.CreateObject("stuck counter").AddComponent<GameEventListener>();
        // The listener stays off until its event and response are set, so it is switched on with
        // both in place.
        listener.SetEnabled(false);
        listener.event = &stuck;
        listener.response.Add([this] { ++stuckRaised; });
        listener.SetEnabled(true);
        runner.AdvanceFrames(1);
    }

    void Build(const LevelImage& picture) {
        manager.grid = generator.GenerateLevel(picture);
        runner.AdvanceFrames(1);  // the cells have started
    }
};

TEST_F(GuideCellsTest, BoardWithoutAnyMoveSaysThePawnsAreStuck) {
    // One row: every turn of either pawn would leave the board.
    Build(Picture({{kRedStart, W, kBlueStart}}));
    generator.ShowGuideCells();
    // Neither pawn can turn, yet the notice comes once for the board, not once per pawn.
    EXPECT_EQ(stuckRaised, 1);
}

TEST_F(GuideCellsTest, AnyPossibleMoveKeepsTheNoticeAway) {
    // (1, 0) is the one W in the second row, so a single turn of a single pawn is enough to hold
    // the notice back.
    Build(Picture({{kRedStart, W, kBlueStart}, {W, B, B}}));  // red can swing down
    generator.ShowGuideCells();
    EXPECT_EQ(stuckRaised, 0);
}

// Ground that tints, and goals.
struct TintedBoardTest : GuideCellsTest {
    engine::Material& neutral = assets.Create<engine::Material>("neutral");
    engine::Material& red = assets.Create<engine::Material>("red guide");
    engine::Material& blue = assets.Create<engine::Material>("blue guide");

    TintedBoardTest() {
        cells.groundTemplate = &CubeTemplate("tinted ground", [this](engine::SceneObject& o) {
            auto* renderer = o.GetComponent<engine::MeshRenderer>();
            renderer->sharedMaterial = &neutral;
            auto& recolorer = o.AddComponent<CellRecolorer>();
            recolorer.meshRenderer = renderer;
            recolorer.redPredicted = &red;
            recolorer.bluePredicted = &blue;
        });
        CellType("goal", kGoalColor, 1,
                 &CubeTemplate("goal", [](engine::SceneObject& o) { o.AddComponent<GoalCell>(); }),
                 false);
    }

    // Returns the material's address, so a test compares which material is set, not its colour.
    // The cell must exist and have a renderer, as neither is checked.
    const engine::Material* Look(int x, int y) const {
        return generator.gridGroundCells.get(x, y)
            ->GetComponent<engine::MeshRenderer>()
            ->sharedMaterial.get();
    }
    // Marks the first `count` goals directly, with no pawn standing on them. `count` must not
    // exceed the number of goals on the board.
    void OccupyGoals(int count) {
        for (int i = 0; i < count; ++i) generator.goalCells[i]->CurrentlyOccupied(true);
    }
};

TEST_F(TintedBoardTest, CellsEachPawnWouldReachTakeItsTint) {
    // Red at (0, 2), blue at (2, 2) on open ground.
    std::vector<std::vector<Color>> rows(5, std::vector<Color>(5, W));
    rows[0][2] = testing::kRedStart;
    rows[2][2] = testing::kBlueStart;
    Build(Picture(rows));
    generator.ShowGuideCells();
    // Red turns to (0, 1) or (0, 3); blue, seen from red, to (2, 3) or (2, 1).
    for (auto [x, y] : {std::pair{0, 1}, {0, 3}}) EXPECT_EQ(Look(x, y), &red) << x << y;
    for (auto [x, y] : {std::pair{2, 1}, {2, 3}}) EXPECT_EQ(Look(x, y), &blue) << x << y;
    // (1, 1) touches both pawns diagonally, but no turn ends there, so it keeps its material.
    EXPECT_EQ(Look(1, 1), &neutral);
    EXPECT_EQ(stuckRaised, 0);
}

TEST_F(TintedBoardTest, GoalsAreListedInDecodingOrderAndStartFreeOnEveryBoard) {
    LevelImage picture = Picture({{kGoalColor, W, kGoalColor}, {kRedStart, W, kBlueStart}});
    Build(picture);
    ASSERT_EQ(generator.goalCells.size(), 2u);
    EXPECT_EQ(&generator.goalCells[0]->gameObject(), generator.gridElements.get(0, 0));
    EXPECT_EQ(&generator.goalCells[1]->gameObject(), generator.gridElements.get(0, 2));
    // Both goals are taken before clearing, so that an occupied state carried over to the next
    // board would show.
    OccupyGoals(2);

    generator.ClearGrid();
    EXPECT_TRUE(generator.goalCells.empty());
    runner.AdvanceSeconds(0.5f);
    Build(picture);
    ASSERT_EQ(generator.goalCells.size(), 2u);
    for (const auto& goal : generator.goalCells) EXPECT_FALSE(goal->IsOccupied());
}

TEST_F(TintedBoardTest, StuckNoticeOnlyWhileSomeGoalIsFree) {
    // No move is possible on one row.
    struct Case {
        int occupied;
        bool stuck;
    };
    for (Case c : {Case{2, false}, {1, true}, {0, true}}) {
        // The three rounds share one counter, so each starts it from zero.
        stuckRaised = 0;
        Build(Picture({{kGoalColor, kRedStart, W, kBlueStart, kGoalColor}}));
        // The goals exist only after Build, and they must be marked before ShowGuideCells decides
        // on the notice.
        OccupyGoals(c.occupied);
        generator.ShowGuideCells();
        EXPECT_EQ(stuckRaised, c.stuck ? 1 : 0) << c.occupied << " goals occupied";
        generator.ClearGrid();
        runner.AdvanceSeconds(0.5f);
    }
}

}  // namespace
}  // namespace tandem
