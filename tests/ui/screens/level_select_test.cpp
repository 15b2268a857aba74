/*
 * Drives a level select screen through worlds of different sizes and checks which levels, locks,
 * scores and page buttons it shows. A test first writes progress to the store or to the shared
 * values, then calls SetWorld, which refreshes the screen from them. Two grids of four slots take
 * turns as the visible page, so the tests reach slots through Visible() instead of keeping a grid.
 * The last tests cover turning pages while other animations run, and the change of scene when a
 * level is pressed.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_manager.hpp"
#include "screens_fixture.hpp"
#include "ui/scene_transitions.hpp"
#include "ui/screens/level_select_screen.hpp"
#include "ui/screens/world_select_screen.hpp"
#include "ui/ui_builders.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

// A level select with its two pages of four slots, over the progress fixture's worlds.
struct LevelSelect : testing::ScreensScene, ::testing::Test {
    LevelSelectScreen* screen = nullptr;

    LevelSelect() {
        // The screen and its slots are added first and wired afterwards, all within this scope,
        // which closes when the constructor ends.
        engine::Engine::ConstructionScope scope(engine);
        engine::Transform& root = engine.FindByName("Canvas")->transform();
        engine::RectTransform& rect = ui_kit::MakeRect(engine, "LevelSelect", root, {1080, 1920});
        screen = &rect.gameObject().AddComponent<LevelSelectScreen>();
        screen->user = kit.userSettings;
        screen->worldTitle = ui_kit::AddText(
            ui_kit::MakeRect(engine, "Title", rect.transform(), {600, 100}), "", 40);
        screen->worldProgress = ui_kit::AddText(
            ui_kit::MakeRect(engine, "Progress", rect.transform(), {600, 100}), "", 40);
        screen->previousButton =
            ui_kit::MakeButton(engine, "Prev", rect.transform(), "<", engine::Color::White());
        screen->nextButton =
            ui_kit::MakeButton(engine, "Next", rect.transform(), ">", engine::Color::White());
        screen->transitionTime = 0.5f;
        // Two grids serve a world of any length: the screen fills the hidden one with the next
        // four levels and swaps them.
        for (int g = 0; g < 2; ++g) {
            engine::RectTransform& gridRect =
                ui_kit::MakeRect(engine, "Grid", rect.transform(), {900, 900});
            auto& grid = gridRect.gameObject().AddComponent<LevelsGrid>();
            grid.rectTransform = gridRect;
            grid.canvasGroup = gridRect.gameObject().AddComponent<engine::CanvasGroup>();
            grid.fadingTime = 0.5f;
            grid.furthestLevelReached = kit.furthestLevelInThisWorld;
            for (int i = 0; i < 4; ++i) {
                engine::Button& b = ui_kit::MakeButton(engine, "Level", gridRect.transform(), "",
                                                       engine::Color::White());
                auto& slot = b.gameObject().AddComponent<LevelButton>();
                slot.levelButton = b;
                slot.currentLevel = kit.currentLevel;
                // The label that the button was built with doubles as the level number, so a slot
                // has no separate text object for it.
                slot.levelNumberText = ui_kit::LabelOf(b);
                // The slot's own response comes first, as the scene wires it.
                engine::Ref<LevelButton> self(&slot);
                b.onClick.authored.Add([self] {
                    if (self) self->ButtonPress();
                });
                slot.lockImage =
                    ui_kit::AddImage(ui_kit::MakeRect(engine, "Lock", b.transform(), {60, 60}),
                                     engine::Color::White());
                slot.levelScoreText = ui_kit::AddText(
                    ui_kit::MakeRect(engine, "Score", b.transform(), {200, 60}), "", 30);
                grid.buttons.push_back(&slot);
            }
            screen->levelPages.push_back(&grid);
        }
    }
    // selectedPage() is the index of a grid, 0 or 1, and not the number of a page within the
    // world. Levels 9 to 12, the third page, are back on grid 0.
    LevelsGrid& Visible() { return *screen->levelPages[size_t(screen->selectedPage())]; }
    // The numbers shown on the visible page ("" for a hidden slot) and the two page buttons.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto& b : Visible().buttons)
            out.push_back(b->levelNumberText->gameObject().activeSelf() ? b->levelNumberText->text
                                                                        : "");
        return out;
    }
    // Writes the current level under the world's title followed by "Current". The screen picks it
    // up in SetWorld, so call this first.
    void SetCurrent(LevelsList& world, int level) {
        store.SetInt(world.FallbackWorldTitle() + "Current", level);
    }
};

TEST_F(LevelSelect, OpensOnThePageOfTheCurrentLevelWithinTheWorld) {
    LevelsList& six = World("Six", 6);
    LevelsList& four = World("Four", 4);
    struct Case {
        LevelsList* world;
        int current;
        std::vector<std::string> shown;
        std::string progress;
        bool previous, next;
    };
    // A page starts at (current - 1) / 4 * 4 + 1 in whole numbers: level 8 gives 7 / 4 * 4 + 1 = 5
    // and level 9 gives 9. Level 21 of 20 would give 21, so it has to be held to the page that
    // starts at 17. In the world of six, the second page has two levels and two hidden slots.
    const Case cases[] = {
        {forest, 1, {"1", "2", "3", "4"}, "00/20", false, true},
        {forest, 4, {"1", "2", "3", "4"}, "00/20", false, true},
        {forest, 5, {"5", "6", "7", "8"}, "00/20", true, true},
        {forest, 8, {"5", "6", "7", "8"}, "00/20", true, true},
        {forest, 9, {"9", "10", "11", "12"}, "00/20", true, true},
        {forest, 20, {"17", "18", "19", "20"}, "00/20", true, false},
        // A finished world keeps one past its last level: the last page, not an empty one.
        {forest, 21, {"17", "18", "19", "20"}, "00/20", true, false},
        {&six, 6, {"5", "6", "", ""}, "00/06", true, false},
        {&four, 2, {"1", "2", "3", "4"}, "00/04", false, false},
    };
    // One screen goes through all the cases, so each SetWorld must also replace what the case
    // before left behind: slots hidden for the world of six have to come back for the world of
    // four.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world->FallbackWorldTitle() + " at " + std::to_string(c.current));
        SetCurrent(*c.world, c.current);
        screen->SetWorld(*c.world);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(screen->worldProgress->text, c.progress);
        EXPECT_EQ(screen->previousButton->interactable, c.previous);
        EXPECT_EQ(screen->nextButton->interactable, c.next);
    }
}

TEST_F(LevelSelect, TheHeaderCountsTheLevelsWonWhereverThePlayerStands) {
    // Levels 1, 2, 3 and 7 are won, with a gap, so the header has to count wins. A count taken
    // from the current level would differ for 2, 5 and 21, while the expected text stays "04/20".
    for (int n = 1; n <= 3; ++n) Win(0, n, 5);
    Win(0, 7, 5);
    for (int current : {2, 5, 21}) {
        SetCurrent(*forest, current);
        screen->SetWorld(*forest);
        EXPECT_EQ(screen->worldProgress->text, "04/20") << "standing at " << current;
    }
    WinAll(*forest, 0, 5);
    screen->SetWorld(*forest);
    EXPECT_EQ(screen->worldProgress->text, "20/20");
}

TEST_F(LevelSelect, LocksAndScoresFollowTheSavedProgress) {
    // Even with nothing reached, the first level must open, so this starts from 0 instead of 1.
    kit.furthestLevelInThisWorld->value = 0;
    screen->SetWorld(*forest);
    LevelButton& first = *Visible().buttons[0];
    LevelButton& second = *Visible().buttons[1];
    EXPECT_TRUE(first.levelButton->interactable);  // level 1 is always open
    EXPECT_FALSE(second.levelButton->interactable);
    EXPECT_EQ(first.levelScoreText->text, "00/05");
    EXPECT_EQ(second.levelNumberText->stateTint(), LevelButton::kClosedTint);
    EXPECT_TRUE(second.lockImage->gameObject().activeSelf());
    EXPECT_FALSE(first.lockImage->gameObject().activeSelf());

    // The score text has two digits on each side, and the first number may pass the second: 7
    // gives "07/05". With 2 as the furthest level, slot 1 (level 2) opens and slot 2 (level 3)
    // stays closed.
    Win(0, 1, 7);
    kit.furthestLevelInThisWorld->value = 2;
    screen->SetWorld(*forest);
    // The slots are looked up again after SetWorld, so the checks hold for whichever grid is
    // showing now.
    EXPECT_EQ(Visible().buttons[0]->levelScoreText->text, "07/05");
    EXPECT_TRUE(Visible().buttons[1]->levelButton->interactable);
    EXPECT_FALSE(Visible().buttons[2]->levelButton->interactable);
}

TEST_F(LevelSelect, PagingUsesTheOtherGridAndLeavesOtherTweensRunning) {
    SetCurrent(*forest, 1);
    screen->SetWorld(*forest);
    // Sliding and fading take 0.5 s each here, so one second lets the opening animation finish
    // before the paging begins.
    runner.AdvanceSeconds(1);
    // Something else of the game is animating: a fade elsewhere and a scene cover.
    engine::SceneObject& elsewhere = engine.CreateObject("Elsewhere");
    float value = 0;
    bool completed = false;
    // This tween belongs to an object outside the screen. If turning a page stopped more than the
    // tweens of its own grids, it would never complete and the value would stay short of 1.
    engine.Get<engine::TweenManager>()
        .To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 1.0f)
        .SetTarget(elsewhere)
        .OnComplete([&] { completed = true; });

    struct Step {
        bool next;  // NextPage, else PreviousPage
        int page;
        std::vector<std::string> shown;
    };
    // The page column alternates between the two grids while the levels go forward twice and back
    // once. Levels 5 to 8 are on grid 1 both times.
    const Step steps[] = {
        {true, 1, {"5", "6", "7", "8"}},
        {true, 0, {"9", "10", "11", "12"}},
        {false, 1, {"5", "6", "7", "8"}},
    };
    for (const Step& step : steps) {
        if (step.next)
            screen->NextPage();
        else
            screen->PreviousPage();
        // The page buttons are refreshed by a separate call, made here after each turn.
        screen->CheckButtons();
        runner.AdvanceFrames(3);  // paging in the middle of the other tween
        EXPECT_EQ(screen->selectedPage(), step.page);
        EXPECT_EQ(Shown(), step.shown);
    }
    // The foreign tween lasts one second and has already run for some frames, so this is enough to
    // end it and the last slide.
    runner.AdvanceSeconds(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(value, 1);
    // The pages themselves finished their slides: the visible one rests in place, opaque.
    EXPECT_EQ(Visible().rectTransform->anchoredPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(Visible().canvasGroup->alpha, 1);
}

TEST_F(LevelSelect, PressingALevelSetsItAndStartsThePlaySceneOnce) {
    SceneTransitions& cover = BuildSceneTransitions(engine);
    runner.AdvanceSeconds(2);  // the cover has uncovered the scene
    // Scene 1 gets an empty builder, so the change started by the press has a scene registered to
    // go to.
    engine.scenes().Register(1, [](engine::Engine&) {});
    kit.furthestLevelInThisWorld->value = 3;
    SetCurrent(*forest, 1);
    screen->SetWorld(*forest);
    runner.AdvanceFrames(1);
    // Index 2 is level 3, the last one open when the furthest level is 3. The current level starts
    // at 1, so the value 3 can only come from this press.
    engine::Button& third = *Visible().buttons[2]->levelButton;
    third.Press();
    EXPECT_EQ(kit.currentLevel->value, 3);
    EXPECT_TRUE(cover.changing());
    // Every slot of the page goes dead once the change has begun, including levels 1 and 2, which
    // are open. A second press therefore cannot pick another level while the cover is at work.
    for (auto& b : Visible().buttons) EXPECT_FALSE(b->levelButton->interactable);
}

}  // namespace
}  // namespace tandem
