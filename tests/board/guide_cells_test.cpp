#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/log.hpp"
#include "localization/language.hpp"
#include "ui/ui_builders.hpp"

namespace tandem {
namespace {

using testing::B;
using testing::BoardFixture;
using testing::kBlueStart;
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

    void Build(const LevelImage& picture) { manager.grid = generator.GenerateLevel(picture); }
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

}  // namespace
}  // namespace tandem
