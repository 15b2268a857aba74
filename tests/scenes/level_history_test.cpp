#include <gtest/gtest.h>

#include "board/door.hpp"
#include "board/fragile_ground.hpp"
#include "board/grid_generator.hpp"
#include "board/grid_manager.hpp"
#include "board/hint_marker.hpp"
#include "content/board_kit.hpp"
#include "core/int_value.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/text.hpp"
#include "engine/input/input_event.hpp"
#include "engine/scene_object.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "play/level_history.hpp"
#include "scenes/level_scene_fixture.hpp"
#include "ui/non_interactive_message.hpp"
#include "ui/screens/game_ui_manager.hpp"

namespace tandem {
namespace {

const engine::Color Fragile = engine::Color::FromBytes(176, 176, 176);
const engine::Color DoorCell = engine::Color::FromBytes(160, 96, 32);
const engine::Color SwitchCell = engine::Color::FromBytes(255, 224, 0);
// A closed door's grid id (an open one is ground).
constexpr int kClosedDoor = 5;

// A level drawn in text, a character a cell, as the level files' text form writes it.
LevelImage FromRows(const std::vector<std::string>& rows) {
    std::vector<engine::Color> px;
    for (const std::string& row : rows)
        for (char c : row)
            px.push_back(c == 'R'   ? Red
                         : c == 'B' ? Blue
                         : c == 'r' ? RedGoal
                         : c == 'b' ? BlueGoal
                         : c == 'F' ? Fragile
                         : c == 'D' ? DoorCell
                         : c == 'S' ? SwitchCell
                         : c == '_' ? engine::Color::Black()
                                    : W);
    return LevelImage(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), px);
}

// Undo, redo and the hint in the level scene, through the keys as a player presses them.
struct LevelHistoryTest : LevelSceneFixture {
    GridGenerator& Board() { return *e.FindObjectOfType<GridGenerator>(); }
    GridManager& Grid() { return *e.FindObjectOfType<GridManager>(); }
    int Steps() { return content.kit->numberOfSteps->value; }
    std::string Counter() {
        return e.FindObjectOfType<GameUIManager>()->stepsCountText->text.substr(0, 2);
    }
    CellIndex RedCell() { return Grid().FindIndexInGrid(8); }
    // Presses `key` and runs until everything it started has settled.
    void PressAndSettle(engine::Key key) {
        Press(key);
        runner.AdvanceSeconds(1.5f);
    }
};

// Red two above blue in an open 5 x 5 field; red's first step forward lands on fragile ground
// at (1, 1), its second leaves it (it breaks) for (2, 0).
LevelImage FragileField() {
    std::vector<engine::Color> px(25, W);
    px[1 * 5 + 2] = Red;
    px[3 * 5 + 2] = Blue;
    px[1 * 5 + 1] = Fragile;
    px[4 * 5 + 0] = RedGoal;
    px[4 * 5 + 2] = BlueGoal;
    return LevelImage(5, 5, px);
}

TEST_F(LevelHistoryTest, AnUndoPutsBackABrokenCellAndTheCount) {
    Build(FragileField());
    ASSERT_TRUE(WaitReady());
    PressAndSettle(engine::Key::E);
    PressAndSettle(engine::Key::E);
    ASSERT_EQ(RedCell(), (CellIndex{2, 0}));
    ASSERT_EQ(Grid().grid.at(1, 1), GridManager::kHole);
    ASSERT_EQ(Board().gridElements.get(1, 1), nullptr);
    EXPECT_EQ(Counter(), "02");

    PressAndSettle(engine::Key::Z);
    EXPECT_EQ(RedCell(), (CellIndex{1, 1}));
    EXPECT_EQ(Grid().grid.at(1, 1), GridManager::kRed);
    engine::SceneObject* cell = Board().gridElements.get(1, 1);
    ASSERT_NE(cell, nullptr) << "the fragile cell's object is back";
    EXPECT_TRUE(cell->activeInHierarchy());
    ASSERT_NE(cell->GetComponent<FragileGround>(), nullptr);
    EXPECT_TRUE(cell->GetComponent<FragileGround>()->currentlyOccupied);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Counter(), "01");

    // The cell put back breaks again when red leaves it, as any fragile ground does.
    PressAndSettle(engine::Key::E);
    EXPECT_EQ(RedCell(), (CellIndex{2, 0}));
    EXPECT_EQ(Grid().grid.at(1, 1), GridManager::kHole);
    EXPECT_EQ(Steps(), 2);
    // That new move ended the redo: Y changes nothing.
    PressAndSettle(engine::Key::Y);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(RedCell(), (CellIndex{2, 0}));
}

TEST_F(LevelHistoryTest, AnUndoDuringAMoveWaitsForItAndDropsWhatWasPressedAfter) {
    Build(FragileField());
    ASSERT_TRUE(WaitReady());
    Press(engine::Key::E);
    runner.AdvanceSeconds(0.2f);
    Press(engine::Key::Z);  // the first move still runs: the undo waits
    Press(engine::Key::Q);  // pressed after the undo: dropped
    runner.AdvanceSeconds(3);
    EXPECT_EQ(RedCell(), (CellIndex{1, 2}));
    EXPECT_EQ(Grid().FindIndexInGrid(9), (CellIndex{3, 2}));
    EXPECT_EQ(Steps(), 0);
    // Input is on again.
    PressAndSettle(engine::Key::E);
    EXPECT_EQ(RedCell(), (CellIndex{1, 1}));
    EXPECT_EQ(Steps(), 1);
}

TEST_F(LevelHistoryTest, UndoingTheDoorsCloseThemAndNeverPutsOneUnderAPawn) {
    Build(FromRows({"._....", "B_.S..", ".DR...", "rD....", ".D_.D.", "b....."}));
    ASSERT_TRUE(WaitReady());
    // The shortest way's first fourteen moves; the last one opens the doors.
    const engine::Key keys14[] = {engine::Key::A, engine::Key::A, engine::Key::D, engine::Key::A,
                                  engine::Key::A, engine::Key::A, engine::Key::A, engine::Key::D,
                                  engine::Key::A, engine::Key::A, engine::Key::A, engine::Key::D,
                                  engine::Key::A, engine::Key::D};
    for (engine::Key key : keys14) {
        Press(key);
        runner.AdvanceSeconds(1.2f);
    }
    ASSERT_EQ(Steps(), 14);
    const int doorsAt = 2;  // the row of the first door, at its column
    ASSERT_NE(Grid().grid.at(doorsAt, 1), kClosedDoor) << "the doors are open";
    Press(engine::Key::Z);
    runner.AdvanceSeconds(3);
    EXPECT_EQ(Grid().grid.at(doorsAt, 1), kClosedDoor);
    EXPECT_EQ(Steps(), 13);
    EXPECT_EQ(Counter(), "13");
    // And the move again opens them.
    PressAndSettle(engine::Key::D);
    EXPECT_NE(Grid().grid.at(doorsAt, 1), kClosedDoor);
    EXPECT_EQ(Steps(), 14);

    // Red walks onto an open door's cell and on; undone, red stands there again, on ground,
    // not inside a door put back.
    for (engine::Key key :
         {engine::Key::Q, engine::Key::E, engine::Key::Q, engine::Key::E, engine::Key::Q})
        PressAndSettle(key);
    ASSERT_EQ(Steps(), 19);
    PressAndSettle(engine::Key::Z);
    ASSERT_EQ(RedCell(), (CellIndex{3, 1}));
    engine::SceneObject* cell = Board().gridElements.get(3, 1);
    EXPECT_TRUE(cell == nullptr || cell->GetComponent<Door>() == nullptr)
        << "a door came back under the red pawn";
}

TEST_F(LevelHistoryTest, AGamepadsUndoButtonUndoesWhenPressedAndRedoesWhenHeld) {
    using engine::InputDevice;
    using engine::InputEvent;
    Build(FragileField());
    ASSERT_TRUE(WaitReady());
    PressAndSettle(engine::Key::E);
    PressAndSettle(engine::Key::E);
    ASSERT_EQ(Steps(), 2);
    // A press: one undo, when the button comes up.
    keys->Queue(InputEvent::KeyDown(engine::Key::Z, InputDevice::Gamepad));
    runner.AdvanceFrames(3);
    EXPECT_EQ(Steps(), 2);
    keys->Queue(InputEvent::KeyUp(engine::Key::Z, InputDevice::Gamepad));
    runner.AdvanceSeconds(1.5f);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(RedCell(), (CellIndex{1, 1}));
    // A hold: redo, and no undo when it ends.
    keys->Queue(InputEvent::KeyDown(engine::Key::Z, InputDevice::Gamepad));
    runner.AdvanceSeconds(0.7f);
    keys->Queue(InputEvent::KeyUp(engine::Key::Z, InputDevice::Gamepad));
    runner.AdvanceSeconds(1.5f);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(RedCell(), (CellIndex{2, 0}));
    EXPECT_EQ(Grid().grid.at(1, 1), GridManager::kHole);
}

TEST_F(LevelHistoryTest, ARestartIsOneStepBack) {
    Build(FragileField());
    ASSERT_TRUE(WaitReady());
    PressAndSettle(engine::Key::E);
    PressAndSettle(engine::Key::E);
    Press(engine::Key::R);
    ASSERT_TRUE(WaitReady());
    runner.AdvanceSeconds(0.5f);
    EXPECT_EQ(Steps(), 0);
    ASSERT_NE(Board().gridElements.get(1, 1), nullptr);

    PressAndSettle(engine::Key::Backspace);
    EXPECT_EQ(RedCell(), (CellIndex{2, 0}));
    EXPECT_EQ(Grid().grid.at(1, 1), GridManager::kHole);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(Counter(), "02");
    // Redo goes to the restart's start again.
    keys->KeyDown(engine::Key::Shift);
    PressAndSettle(engine::Key::Z);
    keys->KeyUp(engine::Key::Shift);
    EXPECT_EQ(RedCell(), (CellIndex{1, 2}));
    EXPECT_EQ(Grid().grid.at(1, 1), GridManager::kGround);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(LevelHistoryTest, TheHintShowsTheMoveOrSaysNoWinIsLeft) {
    Build(FragileField());
    ASSERT_TRUE(WaitReady());
    HintMarker* marker = e.FindObjectOfType<HintMarker>(true);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->shown());
    PressAndSettle(engine::Key::H);
    EXPECT_TRUE(marker->shown());
    // The next move takes it away.
    PressAndSettle(engine::Key::Q);
    EXPECT_FALSE(marker->shown());
    // Asked during a move, it comes once the pawns rest.
    Press(engine::Key::E);
    runner.AdvanceSeconds(0.1f);
    Press(engine::Key::H);
    runner.AdvanceSeconds(1.5f);
    EXPECT_TRUE(marker->shown());
}

TEST_F(LevelHistoryTest, AHintOnABoardThatCanNoLongerBeWonSaysSo) {
    // Red steps onto the fragile cell and back: it breaks, and the red goal, reached only
    // through it, is gone for good, although both pawns can still move.
    Build(FromRows({"R_B.F", "F..._", "FFr.b", "._.F_"}));
    ASSERT_TRUE(WaitReady());
    PressAndSettle(engine::Key::E);
    PressAndSettle(engine::Key::D);
    PressAndSettle(engine::Key::H);
    NonInteractiveMessage* notice = FindLive<NonInteractiveMessage>(e);
    ASSERT_NE(notice, nullptr);
    Language* english = content.languages->items.front().get();
    EXPECT_EQ(notice->textMessage->text, english->noWayToWin);
    EXPECT_FALSE(e.FindObjectOfType<HintMarker>(true)->shown());
}

}  // namespace
}  // namespace tandem
