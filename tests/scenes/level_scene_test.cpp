/*
 * Builds small boards from pixels set in code, plays them with key presses and checks the grid,
 * the step counter, a switch's glow and the notice for a stuck board. Build comes first, then
 * WaitReady, and only then keys or checks. The runner supplies the passing of time, so results are
 * read after WaitReady, AdvanceUntil or AdvanceSeconds has let the moves play out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "board/door_switch.hpp"
#include "board/grid_manager.hpp"
#include "board/scene_object_pool.hpp"
#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "core/int_value.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/text.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "play/game_brain.hpp"
#include "scenes/level_scene.hpp"
#include "scenes/level_scene_fixture.hpp"
#include "ui/non_interactive_message.hpp"

namespace tandem {
namespace {

// The level scene, played through the keyboard as a player would, headless.
struct LevelSceneTest : LevelSceneFixture {
    GridManager& Grid() { return *e.FindObjectOfType<GridManager>(); }
    // Adds up the clones of the pools found, so one new clone in any of them changes the total.
    int Clones() {
        int n = 0;
        for (auto* pool : e.FindObjectsOfType<SceneObjectPool>(true)) n += pool->clonesCreated();
        return n;
    }
};

// Red and blue two apart in the middle of an open 5 x 5 field, goals in a corner.
std::vector<engine::Color> OpenFieldPixels() {
    // A cell's index is row * 5 + column: red at 1 * 5 + 2 = 7 is row 1, column 2, which the grid
    // reports as CellIndex{1, 2}.
    std::vector<engine::Color> px(25, W);
    px[1 * 5 + 2] = Red;
    px[3 * 5 + 2] = Blue;
    px[4 * 5 + 0] = RedGoal;
    px[4 * 5 + 2] = BlueGoal;
    return px;
}

LevelImage OpenField() {
    return LevelImage(5, 5, OpenFieldPixels());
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
    // The grid can hold the new cell before the move has ended; the extra second lets it finish
    // before the steps are read and R is pressed.
    runner.AdvanceSeconds(1);
    EXPECT_EQ(content.kit->numberOfSteps->value, 1);

    Press(engine::Key::R);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Grid().ToString(), start);
    EXPECT_EQ(content.kit->numberOfSteps->value, 0);
    EXPECT_EQ(Clones(), clones) << "a restart builds from the pools";
}

TEST_F(LevelSceneTest, APressedSwitchStopsGlowing) {
    std::vector<engine::Color> px = OpenFieldPixels();
    px[1 * 5 + 1] = engine::Color::FromBytes(255, 224, 0);  // a switch where red goes forward
    Build(LevelImage(5, 5, px));
    ASSERT_TRUE(WaitReady());
    // Looks up the switch and its material at the time of the call, so it sees the current state.
    // The check before the move proves that the later false is a change.
    auto glowing = [&] {
        DoorSwitch* s = e.FindObjectOfType<DoorSwitch>();
        auto* button = s->switchObject->GetComponentInChildren<engine::MeshRenderer>();
        return button->sharedMaterial->IsKeywordEnabled(engine::kEmissionKeyword);
    };
    EXPECT_TRUE(glowing());
    Press(engine::Key::E);  // red forward, onto the switch
    ASSERT_TRUE(runner.AdvanceUntil(
        [&] {
            return Grid().FindIndexInGrid(8) == CellIndex{1, 1};
        },
        120));
    runner.AdvanceSeconds(1);
    EXPECT_TRUE(e.FindObjectOfType<DoorSwitch>()->IsOn());
    EXPECT_FALSE(glowing());
}

TEST_F(LevelSceneTest, TwoPressesWithinOneMoveMakeTwoMovesAndARestartDropsTheSecond) {
    Build(OpenField());
    ASSERT_TRUE(WaitReady());
    Press(engine::Key::E);
    runner.AdvanceSeconds(0.4f);
    Press(engine::Key::E);  // arrives while the first move still runs
    runner.AdvanceSeconds(2);
    EXPECT_EQ(content.kit->numberOfSteps->value, 2);
    // The same key need not give the same offset: the first E leads from (1, 2) to (1, 1), the
    // second ends at (2, 0).
    EXPECT_EQ(Grid().FindIndexInGrid(8), (CellIndex{2, 0}));

    Press(engine::Key::Q);
    Press(engine::Key::Q);  // pending...
    Press(engine::Key::R);  // ...until the restart
    ASSERT_TRUE(WaitReady());
    // Time for a leftover Q to run: it would show as a counted step or a pawn off its starting
    // cell.
    runner.AdvanceSeconds(1);
    EXPECT_EQ(content.kit->numberOfSteps->value, 0);
    EXPECT_EQ(Grid().FindIndexInGrid(8), (CellIndex{1, 2}));
}

TEST_F(LevelSceneTest, AStuckBoardShowsTheNoticeInTheCurrentLanguage) {
    // Both pawns on a single row: every move would leave the board.
    Build(LevelImage(3, 1, std::vector<engine::Color>{Red, W, Blue}));
    ASSERT_TRUE(WaitReady());
    runner.AdvanceSeconds(1.5f);
    NonInteractiveMessage* notice = FindLive<NonInteractiveMessage>(e);
    ASSERT_NE(notice, nullptr);
    // Relies on English being first in the list and in use; the expected text comes from the
    // content, not from a literal.
    Language* english = content.languages->items.front().get();
    EXPECT_EQ(notice->textMessage->text, english->youSeemStuckRestart);
    EXPECT_GT(notice->popupCanvasGroup->alpha, 0.5f);
}

}  // namespace
}  // namespace tandem
