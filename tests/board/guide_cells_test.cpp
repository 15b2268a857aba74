#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/cell_recolorer.hpp"
#include "board/goal_cell.hpp"
#include "board_fixture.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/log.hpp"
#include "engine/render/material.hpp"
#include "localization/language.hpp"
#include "ui/ui_builders.hpp"

namespace tandem {
namespace {

using engine::Color;
using testing::B;
using testing::BoardFixture;
using testing::kBlueStart;
using testing::kGoalColor;
using testing::kRedStart;
using testing::W;

// A board with the scene's notice and a current language.
struct GuideCellsTest : BoardFixture {
    RealtimeSObject& currentLanguage = assets.Create<RealtimeSObject>("current language");
    Language& hebrew = assets.Create<Language>("he");
    engine::Sprite& restartIcon = assets.Create<engine::Sprite>("restart icon");
    UI_NonInterativeMessage* notice = nullptr;

    GuideCellsTest() {
        AddStandardTypes();
        engine::SceneObject& root = engine.CreateObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        notice = &BuildNonInterativeMessage(engine, root.transform());
        hebrew.YouSeemStuckRestart = "stuck, restart";
        hebrew.rightToLeft = true;
        currentLanguage.thisObject = &hebrew;
        generator.language = &currentLanguage;
        generator.restartButtonImage = &restartIcon;
        runner.AdvanceFrames(1);
    }

    void Build(const LevelImage& picture) {
        manager.grid = generator.GenerateLevel(picture);
        runner.AdvanceFrames(1);  // the cells have started
    }
    std::string NoticeText() const { return notice->textMessage->text; }
};

TEST_F(GuideCellsTest, BoardWithoutAnyMoveShowsTheStuckNoticeWithTheRestartIcon) {
    // One row: every turn of either pawn would leave the board.
    Build(Picture({{kRedStart, W, kBlueStart}}));
    generator.ShowGuideCells();
    EXPECT_EQ(NoticeText(), "stuck, restart");
    EXPECT_EQ(notice->messageIcon->sprite.get(), &restartIcon);
}

TEST_F(GuideCellsTest, AnyPossibleMoveKeepsTheNoticeAway) {
    Build(Picture({{kRedStart, W, kBlueStart}, {W, B, B}}));  // red can swing down
    generator.ShowGuideCells();
    EXPECT_EQ(NoticeText(), "");
}

TEST_F(GuideCellsTest, MissingLanguageIsReportedInsteadOfAnEmptyNotice) {
    currentLanguage.thisObject = nullptr;
    Build(Picture({{kRedStart, W, kBlueStart}}));
    engine::LogCapture log;
    generator.ShowGuideCells();
    EXPECT_EQ(NoticeText(), "");
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "board: no move is left, but there is no notice or language to say so"});
}

// Ground that tints, and goals.
struct TintedBoardTest : GuideCellsTest {
    engine::Material& neutral = assets.Create<engine::Material>("neutral");
    engine::Material& red = assets.Create<engine::Material>("red guide");
    engine::Material& blue = assets.Create<engine::Material>("blue guide");

    TintedBoardTest() {
        cells.GroundTemplate = &CubeTemplate("tinted ground", [this](engine::SceneObject& o) {
            auto* renderer = o.GetComponent<engine::MeshRenderer>();
            renderer->sharedMaterial = &neutral;
            auto& recolorer = o.AddComponent<CellRecolorer>();
            recolorer.myMeshRenderer = renderer;
            recolorer.RedPredicted = &red;
            recolorer.BluePredicted = &blue;
        });
        CellType("goal", kGoalColor, 1,
                 &CubeTemplate("goal", [](engine::SceneObject& o) { o.AddComponent<GoalCell>(); }),
                 false);
    }

    const engine::Material* Look(int x, int y) const {
        return generator.gridGroundCells.get(x, y)
            ->GetComponent<engine::MeshRenderer>()
            ->sharedMaterial.get();
    }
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
    EXPECT_EQ(Look(1, 1), &neutral);
    EXPECT_EQ(NoticeText(), "");
}

TEST_F(TintedBoardTest, GoalsAreListedInDecodingOrderAndStartFreeOnEveryBoard) {
    LevelImage picture = Picture({{kGoalColor, W, kGoalColor}, {kRedStart, W, kBlueStart}});
    Build(picture);
    ASSERT_EQ(generator.goalCells.size(), 2u);
    EXPECT_EQ(&generator.goalCells[0]->gameObject(), generator.gridElements.get(0, 0));
    EXPECT_EQ(&generator.goalCells[1]->gameObject(), generator.gridElements.get(0, 2));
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
        std::string notice;
    };
    for (Case c : {Case{2, ""}, {1, "stuck, restart"}, {0, "stuck, restart"}}) {
        notice->KillMessage();
        notice->textMessage->text.clear();
        Build(Picture({{kGoalColor, kRedStart, W, kBlueStart, kGoalColor}}));
        OccupyGoals(c.occupied);
        generator.ShowGuideCells();
        EXPECT_EQ(NoticeText(), c.notice) << c.occupied << " goals occupied";
        generator.ClearGrid();
        runner.AdvanceSeconds(0.5f);
    }
}

}  // namespace
}  // namespace tandem
