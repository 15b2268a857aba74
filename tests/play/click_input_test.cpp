/*
 * Checks tap input through three buttons: the flash and growing circle, the moves sent, the gate
 * on input and the idle hint. A press runs the button's listener, which starts the animation and
 * then asks for a move; a move that gets through is recorded by name in seen. The tests call
 * PlayerReady to open or close input and advance the runner to reach a chosen moment in an
 * animation.
 */
#include "play/click_input.hpp"

#include <gtest/gtest.h>

#include "core/timer.hpp"
#include "engine/scene_object.hpp"
#include "input_fixture.hpp"

namespace tandem {
namespace {

using testing::Seen;

// Three invisible buttons, each wired as the scene wires them: the tap animation, then its move.
struct ClickInputTest : ::testing::Test, testing::InputScene {
    ClickInput* click = nullptr;
    engine::Button* buttons[3] = {};
    engine::CanvasGroup* groups[3] = {};
    engine::RectTransform* circle = nullptr;

    ClickInputTest() {
        engine::Engine::ConstructionScope scope(engine);
        auto& o = engine.CreateObject("Tap", canvas);
        o.AddComponent<engine::RectTransform>();
        click = &o.AddComponent<ClickInput>();
        o.AddComponent<Timer>();
        WireMoves(*click);
        auto& c = engine.CreateObject("Circle", &o.transform());
        circle = &c.AddComponent<engine::RectTransform>();
        // The circle is moved onto the tapped button, so it must not catch pointer hits meant for
        // the button.
        c.AddComponent<engine::Image>().raycastTarget = false;
        // The full size the circle grows to; the scale of 3 checked after a tap comes from here.
        c.transform().localScale = {3, 3, 3};
        click->touchCircle = circle;
        const engine::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        for (int i = 0; i < 3; ++i) {
            auto& b = engine.CreateObject("Button", &o.transform());
            auto& rect = b.AddComponent<engine::RectTransform>();
            // Places the buttons at x = -300, 0 and 300.
            rect.SetAnchoredPosition({-300.0f + 300 * i, 0});
            b.AddComponent<engine::Image>().color = colours[i];
            groups[i] = &b.AddComponent<engine::CanvasGroup>();
            groups[i]->alpha = 0;
            buttons[i] = &b.AddComponent<engine::Button>();
            // The listener keeps a copy of this reference, as the local name rect ends with each
            // turn of the loop.
            engine::Ref<engine::RectTransform> r(&rect);
            buttons[i]->onClick.AddListener([this, r, i] {
                click->AnimateClick(*r);
                if (i == 0) click->RightPawnMove(true);
                // Button 2 has no move, so a press on it shows the animation alone.
                if (i == 1) click->LeftPawnMove(false);
            });
        }
    }
};

TEST_F(ClickInputTest, ATapFlashesItsButtonGrowsTheTintedCircleAndMoves) {
    Frames();
    click->PlayerReady(true);
    buttons[1]->Press();
    EXPECT_EQ(seen, Seen{"blueBackward"});
    EXPECT_EQ(groups[1]->alpha, 1);
    EXPECT_EQ(circle->transform().parent(), &buttons[1]->transform());
    // The circle takes the green of button 1 with an alpha of 0.8.
    EXPECT_EQ(circle->GetComponent<engine::Image>()->color, (engine::Color{0, 1, 0, 0.8f}));
    runner.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(groups[1]->alpha, 0);
    EXPECT_FLOAT_EQ(circle->transform().localScale.x, 3) << "grown to its authored scale";

    buttons[0]->Press();
    EXPECT_EQ(groups[1]->alpha, 0) << "the previous flash is put out";
    EXPECT_EQ(seen, (Seen{"blueBackward", "redForward"}));
}

TEST_F(ClickInputTest, NothingMovesWhileInputIsOff) {
    Frames();
    click->PlayerReady(false);
    buttons[0]->Press();
    // Called directly, past the buttons: the move methods must refuse by themselves, not rely on
    // the buttons being off.
    click->RightPawnMove(true);
    click->LeftPawnMove(true);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(groups[0]->alpha, 0) << "an uninteractable button does not animate";
}

TEST_F(ClickInputTest, TheHintLightsTheButtonsInTurnUntilTheNextTap) {
    Frames();
    click->PlayerReady(true);
    // 11.05 seconds in all: ten, then one and a half steps of 0.7, which lands in the middle of a
    // fade, before button 2 has lit.
    runner.AdvanceSeconds(10 + 0.7f * 1.5f);  // button 1 is fading in, button 0 out
    ASSERT_TRUE(click->hintShowing());
    EXPECT_GT(groups[1]->alpha, 0);
    EXPECT_EQ(groups[2]->alpha, 0);
    // Another 5.6 seconds, eight steps, is more than one pass over three buttons.
    runner.AdvanceSeconds(0.7f * 4 * 2);
    EXPECT_TRUE(click->hintShowing()) << "it loops";
    buttons[2]->Press();
    EXPECT_FALSE(click->hintShowing());
    // The tap was on another button, so this shows that the hint's own light is put out as well.
    EXPECT_EQ(groups[0]->alpha, 0);
}

}  // namespace
}  // namespace tandem
