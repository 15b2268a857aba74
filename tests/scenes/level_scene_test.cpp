#include <gtest/gtest.h>

#include <memory>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "board/grid_manager.hpp"
#include "board/scene_object_pool.hpp"
#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "core/s_int.hpp"
#include "engine/canvas/text.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "localization/language.hpp"
#include "localization/s_language_list.hpp"
#include "play/level_session.hpp"
#include "scenes/level_scene.hpp"
#include "ui/ui_non_interative_message.hpp"

namespace tandem {
namespace {

const std::string kContent = std::string(TANDEM_SOURCE_DIR) + "/content";
const engine::Color W = engine::Color::White();
const engine::Color Red = engine::Color::FromBytes(255, 0, 0);
const engine::Color Blue = engine::Color::FromBytes(0, 0, 255);
const engine::Color RedGoal = engine::Color::FromBytes(255, 128, 128);
const engine::Color BlueGoal = engine::Color::FromBytes(128, 128, 255);

// The level scene, played through the keyboard as a player would, headless.
struct LevelSceneTest : ::testing::Test {
    engine::LogCapture log;
    engine::Engine e;
    engine::HeadlessRunner runner{e};
    engine::HeadlessInput* keys = nullptr;
    BoardContent content;
    int ready = 0;

    void Build(const LevelImage& level) {
        e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
        keys = &e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        content = *LoadBoardContent(e, kContent).content;
        LevelSceneOptions options;
        options.level = level;
        e.scenes().Register(1, [this, options](engine::Engine& en) {
            BuildLevelScene(en, *content.kit, *content.languages, options);
            auto& listener = en.CreateObject("ready counter").AddComponent<GameEventListener>();
            listener.Event = content.kit->playerReady;
            listener.Response.Add([this] { ++ready; });
        });
        e.scenes().LoadImmediately(1);
    }
    void Press(engine::Key key) {
        keys->KeyDown(key);
        runner.AdvanceFrames(1);
        keys->KeyUp(key);
        runner.AdvanceFrames(1);
    }
    bool WaitReady() {
        int before = ready;
        return runner.AdvanceUntil([&] { return ready > before; }, 60 * 20);
    }
    GridManager& Grid() { return *e.FindObjectOfType<GridManager>(); }
    int Clones() {
        int n = 0;
        for (auto* pool : e.FindObjectsOfType<SceneObjectPool>(true)) n += pool->clonesCreated();
        return n;
    }
};

// Red and blue two apart in the middle of an open 5 x 5 field, goals in a corner.
LevelImage OpenField() {
    std::vector<engine::Color> px(25, W);
    px[1 * 5 + 2] = Red;
    px[3 * 5 + 2] = Blue;
    px[4 * 5 + 0] = RedGoal;
    px[4 * 5 + 2] = BlueGoal;
    return LevelImage(5, 5, px);
}

TEST_F(LevelSceneTest, KeysMoveThePawnsAndTheRestartKeyRebuildsFromThePools) {
    Build(OpenField());
    ASSERT_TRUE(WaitReady());
    std::string start = Grid().ToString();
    int clones = Clones();

    Press(engine::Key::E);  // red forward: (1, 2) -> (1, 1)
    ASSERT_TRUE(runner.AdvanceUntil(
        [&] {
            return Grid().FindIndexInGrid(8) == CellIndex{1, 1};
        },
        120));
    runner.AdvanceSeconds(1);
    EXPECT_EQ(content.kit->numberOfSteps->value, 1);

    Press(engine::Key::R);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Grid().ToString(), start);
    EXPECT_EQ(content.kit->numberOfSteps->value, 0);
    EXPECT_EQ(Clones(), clones) << "a restart builds from the pools";
}

TEST_F(LevelSceneTest, KeysAreIgnoredWhileAMoveIsUnderWay) {
    Build(OpenField());
    ASSERT_TRUE(WaitReady());
    Press(engine::Key::E);
    Press(engine::Key::E);  // arrives while the first move still runs
    runner.AdvanceSeconds(2);
    EXPECT_EQ(content.kit->numberOfSteps->value, 1);
    EXPECT_EQ(Grid().FindIndexInGrid(8), (CellIndex{1, 1}));
}

TEST_F(LevelSceneTest, AStuckBoardShowsTheNoticeInTheCurrentLanguage) {
    // Both pawns on a single row: every move would leave the board.
    Build(LevelImage(3, 1, std::vector<engine::Color>{Red, W, Blue}));
    ASSERT_TRUE(WaitReady());
    runner.AdvanceSeconds(1.5f);
    UI_NonInterativeMessage* notice = UI_NonInterativeMessage::Instance();
    ASSERT_NE(notice, nullptr);
    Language* english = content.languages->Items.front().get();
    EXPECT_EQ(notice->textMessage->text, english->YouSeemStuckRestart);
    EXPECT_GT(notice->popupCanvasGroup->alpha, 0.5f);
}

}  // namespace
}  // namespace tandem
