/*
 * Checks the display over a running level: the step counter with its optimum, and the level title
 * that slides in, rests and slides out. The text formats are checked directly through static
 * functions, without a scene. The other tests set shared values such as steps, level and world,
 * and then call the display, which reads them at that moment. They follow the movements by
 * advancing time, above all where a new one starts before the last has ended.
 */
#include "ui/screens/game_ui_manager.hpp"

#include <gtest/gtest.h>

#include "core/bool_value.hpp"
#include "core/color_value.hpp"
#include "core/int_value.hpp"
#include "engine/log.hpp"
#include "screens_fixture.hpp"
#include "ui/screens/level_title.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

// The heads-up display over the progress fixture's worlds (Forest: optimum 5 everywhere).
struct Hud : testing::ScreensScene, ::testing::Test {
    GameUIManager* hud = nullptr;
    LevelTitle* title = nullptr;
    IntValue& steps = engine.assets().Create<IntValue>("steps");
    ColorValue& red = engine.assets().Create<ColorValue>("red");
    ColorValue& blue = engine.assets().Create<ColorValue>("blue");

    Hud() {
        red.color = {1, 0, 0, 1};
        blue.color = {0, 0, 1, 1};
        // The scope lasts to the end of the constructor, so the display and the title are fully
        // wired inside it, before a test runs its first frame.
        engine::Engine::ConstructionScope scope(engine);
        engine::Transform& canvas = engine.FindByName("Canvas")->transform();
        engine::RectTransform& root = ui_kit::MakeRect(engine, "Hud", canvas, {1080, 1920});
        hud = &root.gameObject().AddComponent<GameUIManager>();
        engine::RectTransform& row = ui_kit::MakeRect(engine, "Row", root.transform(), {400, 100});
        hud->stepsCountText =
            ui_kit::AddText(ui_kit::MakeRect(engine, "Count", row.transform(), {400, 100}), "", 40);
        // The old text is there on purpose: it lets a test see that the first start empties it.
        hud->alwaysOnLevelNumber = ui_kit::AddText(
            ui_kit::MakeRect(engine, "Number", root.transform(), {400, 100}), "stale", 40);
        engine::RectTransform& t = ui_kit::MakeRect(engine, "Title", root.transform(), {800, 200});
        title = &t.gameObject().AddComponent<LevelTitle>();
        title->canvasGroup = t.gameObject().AddComponent<engine::CanvasGroup>();
        title->rectTransform = t;
        title->worldText = ui_kit::AddText(t, "", 80);
        title->rightColor = red;
        title->leftColor = blue;
        title->bonusWorld = kit.bonusWorld;
        // The title slides from here to the origin and returns here at the end, so both ends of
        // the movement can be told apart.
        title->startingPosition = {0, 500};
        hud->levelTitle = title;
        hud->stepsCount = steps;
        hud->textPunchStrength = 30;
        hud->stepTextPunchDuration = 0.5f;
        hud->stepTextPunchVibrato = 5;
        hud->stepTextPunchElasticity = 0.5f;
        hud->currentLevel = kit.currentLevel;
        hud->currentWorld = kit.currentWorld;
        hud->worlds = kit.worlds;
        hud->bonusWorld = kit.bonusWorld;
    }
    std::string Counter() { return hud->stepsCountText->text; }
};

TEST(HudText, StepsHaveAtLeastTwoDigitsAndTheOptimumIsHalfSize) {
    // Steps and optimum are filled up to two digits, but the excess is not: 14 steps over 12 end
    // in "+2". A longer number is kept whole, as in 123.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 12, "00<size=50%>/12</size>"},
        {7, 12, "07<size=50%>/12</size>"},
        {12, 12, "12<size=50%>/12</size>"},
        {14, 12, "14<size=50%>/12 +2</size>"},  // the steps over the optimum, as they happen
        {123, 5, "123<size=50%>/05 +118</size>"},
        {0, 0, "00<size=50%>/00</size>"},
        {3, 0, "03<size=50%>/00</size>"},  // no optimum known: nothing is over it
    };
    for (auto [steps, optimum, text] : cases)
        EXPECT_EQ(GameUIManager::StepsText(steps, optimum), text);
}

TEST(HudText, ColourTagsAreUpperCaseRgbaRoundedAndClamped) {
    EXPECT_EQ(LevelTitle::ColorTag({1, 0, 0, 1}), "<color=#FF0000FF>");
    // Each channel is clamped to the range 0 to 1 and scaled to 255. So 0.5 gives 127.5, rounded
    // up to 128 or 80 in hex, 1.5 becomes FF, -1 becomes 00, and 0.2 gives 51 or 33 in hex.
    EXPECT_EQ(LevelTitle::ColorTag({0.5f, 1.5f, -1, 0.2f}), "<color=#80FF0033>");
}

TEST_F(Hud, TheCounterStartsAtZeroOverTheOptimumAndReadsTheBonusWorld) {
    runner.AdvanceFrames(1);
    EXPECT_EQ(Counter(), "00<size=50%>/05</size>");
    EXPECT_EQ(hud->alwaysOnLevelNumber->text, "") << "emptied when first started";
    steps.value = 3;
    kit.bonusWorld->value = true;
    hud->ChangeStepsCount();
    EXPECT_EQ(Counter(), "03<size=50%>/05</size>");
    engine::LogCapture log;
    kit.currentLevel->value = 11;  // the bonus world has ten levels
    hud->ChangeStepsCount();
    // A level outside the list counts as having no known optimum, so it shows as 00 and the three
    // steps are not reported as three too many.
    EXPECT_EQ(Counter(), "03<size=50%>/00</size>");
    EXPECT_TRUE(log.Contains(LevelsList::kOptimumOutOfRange));
}

TEST_F(Hud, QuickStepsJoltTheCounterButItComesBackToItsPlace) {
    runner.AdvanceFrames(1);
    engine::Vec3 rest = hud->stepsCountText->transform().localPosition;
    // The steps come 0.1 s apart while a jolt lasts 0.5 s, so each one starts while the last is
    // still moving the text. If a jolt took the shifted position as its resting place, the counter
    // would wander off.
    for (int i = 1; i <= 6; ++i) {
        steps.value = i;
        hud->ChangeStepsCount();
        runner.AdvanceSeconds(0.1f);
    }
    EXPECT_NE(hud->stepsCountText->transform().localPosition, rest) << "jolting";
    runner.AdvanceSeconds(1);
    EXPECT_EQ(hud->stepsCountText->transform().localPosition, rest);
}

TEST_F(Hud, TheTitleSlidesInRestsSlidesOutAndLeavesItsCopy) {
    runner.AdvanceFrames(1);
    kit.currentWorld->value = 2;
    kit.currentLevel->value = 5;
    kit.bonusWorld->value = true;
    hud->ShowLevelTitle();
    // The world value counts from zero, so 2 is shown as 03, while level 5 is shown as it is. The
    // world part takes the right colour, red, and the level part the left one, blue.
    const std::string text = "<color=#FF0000FF>03+</color><color=#0000FFFF>05</color>";
    EXPECT_EQ(title->worldText->text, text);
    EXPECT_EQ(hud->alwaysOnLevelNumber->text, text) << "the copy carries the same markup";
    runner.AdvanceSeconds(title->animationTime + 0.1f);
    EXPECT_FLOAT_EQ(title->canvasGroup->alpha, 1);
    EXPECT_EQ(title->rectTransform->anchoredPosition(), (engine::Vec2{0, 0}));
    // Covers the rest on screen and the whole slide-out, with some time to spare, so the title is
    // back at its start and transparent.
    runner.AdvanceSeconds(title->timeOnScreen + title->animationTime + 0.2f);
    EXPECT_FLOAT_EQ(title->canvasGroup->alpha, 0);
    EXPECT_EQ(title->rectTransform->anchoredPosition(), title->startingPosition);
    EXPECT_EQ(hud->alwaysOnLevelNumber->text, text) << "the copy stays";
}

TEST_F(Hud, ANewTitleStopsTheSlideThatRuns) {
    runner.AdvanceFrames(1);
    hud->ShowLevelTitle();
    runner.AdvanceSeconds(title->animationTime + title->timeOnScreen + 0.1f);  // sliding out
    kit.currentLevel->value = 2;
    hud->ShowLevelTitle();
    // Long enough for the new slide-in to finish. The old slide-out had begun earlier, so if it
    // were still running it would have pulled the title away or faded it by now.
    runner.AdvanceSeconds(title->animationTime + 0.1f);
    EXPECT_FLOAT_EQ(title->canvasGroup->alpha, 1) << "the old slide-out does not take it away";
    EXPECT_EQ(title->rectTransform->anchoredPosition(), (engine::Vec2{0, 0}));
}

}  // namespace
}  // namespace tandem
