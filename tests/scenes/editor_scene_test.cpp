// The level editor played as a player would, headless: pointer presses on its buttons and
// cells, keys for undo and redo, the solver's verdict, and a save that My levels then lists.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "board/level_draft.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/platform/clipboard.hpp"
#include "engine/scene_object.hpp"
#include "engine/storage/memory_store.hpp"
#include "progress/my_levels.hpp"
#include "scenes/editor/draft_board_view.hpp"
#include "scenes/editor/editor_session.hpp"
#include "scenes/editor/level_editor.hpp"
#include "scenes/game_start.hpp"
#include "scenes/one_level_request.hpp"
#include "scenes/scene_index.hpp"
#include "ui/screens/my_levels_list.hpp"

namespace tandem {
namespace {

// Starts each test in the editor scene with an engine and an in-memory store of its own, so levels
// saved by one test are not listed in another. The helpers act through pointer and key events and
// read the outcome from the draft and the editor's texts. Draft() is const, so a change seen there
// has come through the editor's own controls.
struct EditorSceneTest : ::testing::Test {
    engine::LogCapture log;
    engine::Engine e;
    engine::HeadlessRunner runner{e};
    engine::HeadlessInput* input = nullptr;
    GameContent content;

    void SetUp() override {
        e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
        // The engine takes ownership of the input source; the fixture keeps a plain pointer to
        // feed it events.
        input = &e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        input->SetScreenSize({540, 960});
        e.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
        // The tests compare English texts, so the machine's language settings are replaced before
        // the content loads. The last argument, 1, overwrites values that are already set.
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        GameContentLoad load = LoadGameContent(e, std::string(TANDEM_SOURCE_DIR) + "/content");
        ASSERT_TRUE(load.content) << load.error;
        // Moved into the fixture so that the content lives as long as the test and not just until
        // SetUp returns.
        content = std::move(*load.content);
        StartGame(e, content, PlaySceneOptions{}, false, kEditorSceneIndex);
        runner.AdvanceFrames(90);  // the scene cover lifts
        ASSERT_NE(Editor(), nullptr);
    }

    // Looked up afresh on each call, because a change of scene can replace the editor and leave a
    // kept pointer dangling.
    LevelEditor* Editor() { return e.FindObjectOfType<LevelEditor>(); }
    DraftBoardView* Board() { return e.FindObjectOfType<DraftBoardView>(); }
    // The drawing is held by the session in the engine, not by the editor object, so it can
    // outlast the editor scene.
    const LevelDraft& Draft() { return e.Get<EditorSession>().draft; }

    // A frame passes between press and release so that the game sees the button held; the two
    // frames afterwards let the click take effect before the test looks at the result.
    void Click(engine::SceneObject& object) {
        const engine::Vec2 at = engine::RequireRectTransform(object).screenRect().center();
        input->PointerDown(at);
        runner.AdvanceFrames(1);
        input->PointerUp(at);
        runner.AdvanceFrames(2);
    }
    void ClickTool(const std::string& name) {
        engine::SceneObject* tool = nullptr;
        for (auto& button : Editor()->toolButtons)
            if (button && button->gameObject().name == "Tool " + name) tool = &button->gameObject();
        ASSERT_NE(tool, nullptr) << name;
        Click(*tool);
    }
    void ClickCell(CellIndex c) {
        engine::Button* button = Board()->ButtonAt(c);
        ASSERT_NE(button, nullptr);
        Click(button->gameObject());
    }
    void Paint(const std::string& tool, CellIndex c) {
        ClickTool(tool);
        ClickCell(c);
    }
    // The cell must have a button on the board, since its rectangle gives the position.
    engine::Vec2 Centre(CellIndex c) {
        return engine::RequireRectTransform(Board()->ButtonAt(c)->gameObject())
            .screenRect()
            .center();
    }
    // A press that slides along row `x` from column `from` to column `to`.
    void SlideAlongRow(int x, int from, int to) {
        input->PointerDown(Centre({x, from}));
        runner.AdvanceFrames(1);
        // The press has already covered column `from`, so the moves start one further, with a
        // frame for each cell. SlideAlongRow(6, 0, 3) presses on column 0, moves to 1, 2 and 3 and
        // releases on 3: four cells. `from` must not be greater than `to`.
        for (int y = from + 1; y <= to; ++y) {
            input->PointerMove(Centre({x, y}));
            runner.AdvanceFrames(1);
        }
        input->PointerUp(Centre({x, to}));
        runner.AdvanceFrames(2);
    }
    void Press(engine::Key key) {
        input->KeyDown(key);
        runner.AdvanceFrames(1);
        input->KeyUp(key);
        runner.AdvanceFrames(1);
    }
    std::string Said() { return Editor()->feedback->text; }
    engine::SceneObject& ActionButton(const std::string& name) {
        for (engine::Button* b : e.FindObjectsOfType<engine::Button>())
            if (b->gameObject().name == name) return b->gameObject();
        // The ASSERT macros work only in functions that return void, so the failure is recorded
        // here and the editor's own object is returned to satisfy the reference.
        ADD_FAILURE() << "no button " << name;
        return Editor()->gameObject();
    }
    // Draws a level that can be won: the pawns stand in row 1 two columns apart, as the bond
    // demands, and each goal lies in its pawn's column in row 5.
    void PaintALevel() {
        Paint("red_pawn", {1, 1});
        Paint("blue_pawn", {1, 3});
        Paint("red_goal", {5, 1});
        Paint("blue_goal", {5, 3});
    }
    std::string Status() { return Editor()->status->text; }
};

// One long session in which each step builds on the one before. The status asks for pawns, then
// for goals, then gives the solver's verdict, and the names Level 01 and Level 02 depend on what
// has been saved so far.
TEST_F(EditorSceneTest, PaintsALevelWithThePointerSolvesItAndSavesItToMyLevels) {
    EXPECT_EQ(Status(), "Place the red and the blue pawn");
    Paint("red_pawn", {1, 1});
    // Next to the red pawn the bond cannot hold the blue one: refused, with the reason.
    Paint("blue_pawn", {1, 2});
    EXPECT_EQ(Draft().at({1, 2}), CellRole::Ground);
    EXPECT_NE(Said().find("two cells apart"), std::string::npos) << Said();
    // The refused click left the blue pawn as the chosen tool, so a click on another cell is
    // enough.
    ClickCell({1, 3});
    EXPECT_EQ(Draft().at({1, 3}), CellRole::BluePawn);
    EXPECT_EQ(Status(), "Place the red and the blue goal");
    Paint("red_goal", {5, 1});
    Paint("blue_goal", {5, 3});
    Paint("wall", {3, 2});
    EXPECT_EQ(Draft().at({3, 2}), CellRole::Wall);

    // Keys undo and redo the last change.
    Press(engine::Key::Z);
    EXPECT_EQ(Draft().at({3, 2}), CellRole::Ground);
    Press(engine::Key::R);
    EXPECT_EQ(Draft().at({3, 2}), CellRole::Wall);

    // The verdict comes from the solver on its worker.
    ASSERT_TRUE(runner.AdvanceUntil([&] { return Status().starts_with("Optimum "); }, 600))
        << Status();

    Click(ActionButton("editor_save"));
    EXPECT_EQ(Said(), "Saved as Level 01");
    auto& myLevels = e.Get<MyLevels>();
    ASSERT_EQ(myLevels.List().size(), 1u);
    EXPECT_EQ(myLevels.List()[0].name, "Level 01");
    std::optional<LevelImage> saved = myLevels.Load("Level 01");
    ASSERT_TRUE(saved);
    const LevelImage drawn = Editor()->Image();
    ASSERT_EQ(saved->width(), drawn.width());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            EXPECT_EQ(saved->GetPixel(x, y), drawn.GetPixel(x, y)) << x << ", " << y;

    // Saved again, the drawing keeps its name; cleared, the next one gets a name of its own.
    Paint("switch", {0, 6});
    Click(ActionButton("editor_save"));
    EXPECT_EQ(Said(), "Saved as Level 01");
    Click(ActionButton("editor_clear"));
    EXPECT_EQ(Draft().grid().Find(CellRole::RedPawn), CellIndex::None());
    PaintALevel();
    Click(ActionButton("editor_save"));
    EXPECT_EQ(Said(), "Saved as Level 02");
    // Three saves have made two entries, so the second save replaced Level 01 instead of adding a
    // level.
    EXPECT_EQ(myLevels.List().size(), 2u);

    // Back in the menu, My levels on the worlds page lists both.
    Press(engine::Key::Escape);
    ASSERT_TRUE(
        runner.AdvanceUntil([&] { return e.scenes().activeSceneIndex() == kMenuSceneIndex; }, 300));
    runner.AdvanceFrames(5);
    MyLevelsList* list = e.FindObjectOfType<MyLevelsList>(true);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->names(), (std::vector<std::string>{"Level 01", "Level 02"}));
    ASSERT_FALSE(list->rows.empty());
    EXPECT_EQ(list->rows[0].name->text, "Level 01");
}

TEST_F(EditorSceneTest, KeysPickTheCellTypeAndASlidePaintsEveryCellItCrosses) {
    Press(engine::Key::Digit9);  // the ninth type: fragile ground
    EXPECT_EQ(e.Get<EditorSession>().tool, CellRole::Fragile);
    Press(engine::Key::E);  // the next one: the wall
    EXPECT_EQ(e.Get<EditorSession>().tool, CellRole::Wall);
    SlideAlongRow(6, 0, 3);
    for (int y = 0; y <= 3; ++y) EXPECT_EQ(Draft().at({6, y}), CellRole::Wall) << y;
    // The cell just past the end of the slide shows that painting stops where the pointer did.
    EXPECT_EQ(Draft().at({6, 4}), CellRole::Ground);
    // The slide is one step of undo.
    Press(engine::Key::Z);
    for (int y = 0; y <= 3; ++y) EXPECT_EQ(Draft().at({6, y}), CellRole::Ground) << y;
}

TEST_F(EditorSceneTest, TestPlayPlaysTheDrawingAndComesBackToIt) {
    // Unfinished: the editor says what is missing and stays.
    Click(ActionButton("editor_test"));
    EXPECT_EQ(Said(), "Place the red and the blue pawn");
    EXPECT_EQ(e.scenes().activeSceneIndex(), kEditorSceneIndex);

    PaintALevel();
    // A copy, so it still holds the drawing as it was before the trip, whatever happens to the
    // session's draft.
    const DraftGrid drawn = Draft().grid();
    const LevelImage image = Editor()->Image();
    Click(ActionButton("editor_test"));
    ASSERT_TRUE(runner.AdvanceUntil(
        [&] { return e.scenes().activeSceneIndex() == kOneLevelSceneIndex; }, 300));
    const OneLevelRequest& request = e.Get<OneLevelRequest>();
    EXPECT_EQ(request.returnScene, kEditorSceneIndex);
    EXPECT_EQ(request.myLevelName, "") << "an unsaved drawing records no wins";
    EXPECT_EQ(request.level.width(), image.width());
    EXPECT_EQ(request.level.GetPixel(1, 5), image.GetPixel(1, 5));

    // Leaving the level (Escape, as the home button) comes back to the same drawing.
    runner.AdvanceFrames(120);
    Press(engine::Key::Escape);
    ASSERT_TRUE(runner.AdvanceUntil(
        [&] { return e.scenes().activeSceneIndex() == kEditorSceneIndex; }, 300));
    runner.AdvanceFrames(60);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Draft().grid(), drawn);
    EXPECT_TRUE(Draft().CanUndo()) << "the undo line survives the trip";
}

TEST_F(EditorSceneTest, CopyAndPasteGoThroughTheClipboard) {
    PaintALevel();
    const DraftGrid drawn = Draft().grid();
    Click(ActionButton("editor_copy"));
    std::optional<std::string> copied;
    // No frame is advanced here, so the callback has to run before RequestText returns for
    // `copied` to be set.
    e.Get<engine::Clipboard>().RequestText([&](std::optional<std::string> t) { copied = t; });
    ASSERT_TRUE(copied);
    EXPECT_NE(Said().find(*copied), std::string::npos) << "the code is shown as it is copied";

    // Clearing first means that a matching grid after the paste can only have come from the code.
    Click(ActionButton("editor_clear"));
    Click(ActionButton("editor_paste"));
    EXPECT_EQ(Draft().grid(), drawn);
    EXPECT_EQ(Said(), "Level opened from the code");

    // Not a code, or one cut short: refused with what is wrong, the drawing kept.
    for (const std::string& bad : {std::string("hello"), copied->substr(0, copied->size() / 2)}) {
        e.Get<engine::Clipboard>().SetText(bad);
        Click(ActionButton("editor_paste"));
        // A search with rfind from position 0 can match only at the very start, so a result of 0
        // means the text begins with this line.
        EXPECT_EQ(Said().rfind("That is not a level code this editor can open\n", 0), 0u) << Said();
        // The first line is 46 characters with its line break, so a size above 48 leaves at least
        // three for the reason.
        EXPECT_GT(Said().size(), 48u) << "with the reason";
        EXPECT_EQ(Draft().grid(), drawn);
    }
    // Text of nothing but white space counts as no code at all and gets its own message.
    e.Get<engine::Clipboard>().SetText("  \n");
    Click(ActionButton("editor_paste"));
    EXPECT_EQ(Said(), "The clipboard holds no level code");
}

TEST_F(EditorSceneTest, SaysWhenTheDrawingCannotBeWon) {
    PaintALevel();
    // The drawing must first be found winnable, so that the later verdict can be put down to the
    // holes.
    ASSERT_TRUE(runner.AdvanceUntil([&] { return Status().starts_with("Optimum "); }, 600));
    // A row of holes between the pawns and their goals: a pawn would have to stand in it to
    // turn past it.
    Press(engine::Key::Digit1);
    // Digit1 picks the first cell type, the hole. Columns 0 to 6 get seven of them, cutting across
    // row 3 between the pawns in row 1 and the goals in row 5.
    SlideAlongRow(3, 0, 6);
    ASSERT_TRUE(runner.AdvanceUntil([&] { return Status() == "Cannot be won"; }, 600)) << Status();
    // One undo takes back the whole slide, and the solver has to judge the restored drawing again,
    // as it does after painting.
    Press(engine::Key::Z);
    ASSERT_TRUE(runner.AdvanceUntil([&] { return Status().starts_with("Optimum "); }, 600))
        << Status();
}

}  // namespace
}  // namespace tandem
