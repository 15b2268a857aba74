/*
 * Plays scripted touches into a SwipeInput and checks which requests it raises, when its side
 * indicators light up, and when the control hint starts and stops. Each test gets a fresh scene
 * holding the component, a Timer and two indicator groups. Touches act on the component as frames
 * run, and the requests raised gather in `seen`, which the tests compare whole, so a surplus
 * request fails as surely as a missing one. Input counts only after a ready signal, so every test
 * except the one for switched-off input calls Ready first.
 */
#include "play/swipe_input.hpp"

#include <gtest/gtest.h>

#include "core/timer.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "input_fixture.hpp"

namespace tandem {
namespace {

using engine::Vec2;
using testing::Seen;

struct SwipeInputTest : ::testing::Test, testing::InputScene {
    SwipeInput* swipe = nullptr;
    engine::CanvasGroup* right = nullptr;
    engine::CanvasGroup* left = nullptr;

    // The scope stays open until the constructor returns, so both indicator groups are assigned
    // before it closes.
    SwipeInputTest() {
        engine::Engine::ConstructionScope scope(engine);
        auto& o = engine.CreateObject("Swipe", canvas);
        o.AddComponent<engine::RectTransform>();
        swipe = &o.AddComponent<SwipeInput>();
        o.AddComponent<Timer>();
        WireMoves(*swipe);
        right = &engine.CreateObject("Right", &o.transform()).AddComponent<engine::CanvasGroup>();
        left = &engine.CreateObject("Left", &o.transform()).AddComponent<engine::CanvasGroup>();
        // Both start dark, so any alpha above 0 seen later was put there by the swipe.
        right->alpha = left->alpha = 0;
        swipe->rightSide = right;
        swipe->leftSide = left;
    }
    void Ready() {
        Frames();
        swipe->PlayerReady(true);
    }
};

TEST_F(SwipeInputTest, TheSideTheTouchBeganOnAndTheDirectionPickTheRequest) {
    Ready();
    // 2 % of 1920 is 38.4, which comes out as 38 whole pixels; the case below that travels from
    // 900 to 938 sits exactly on it.
    EXPECT_EQ(swipe->thresholdInPixels(), 38) << "2 % of 1920 pixels";
    // The x where the touch began picks the colour and the change in y picks the direction. The
    // drag from 540 to 100 ends in the left half and still asks for red.
    struct Case {
        Vec2 from, to;
        const char* expected;  // null: nothing
    } cases[] = {
        {{800, 900}, {800, 1000}, "redForward"},  {{800, 900}, {800, 800}, "redBackward"},
        {{200, 900}, {200, 1000}, "blueForward"}, {{200, 900}, {200, 800}, "blueBackward"},
        {{540, 900}, {100, 1000}, "redForward"},  // the middle belongs to the right half
        {{800, 900}, {800, 938}, nullptr},        // exactly the threshold: not a swipe
        {{800, 900}, {100, 900}, nullptr},        // horizontal travel is ignored
    };
    for (const Case& c : cases) {
        // All cases share one scene, so the requests of the case before must go first.
        seen.clear();
        Drag(c.from, c.to);
        Seen expected;
        if (c.expected) expected.push_back(c.expected);
        EXPECT_EQ(seen, expected) << c.from.x << "," << c.from.y << " -> " << c.to.x << ","
                                  << c.to.y;
    }
}

TEST_F(SwipeInputTest, ASwipeUpReleasedBelowItsStartCountsAsDown) {
    Ready();
    input.PointerDown({800, 900});
    Frames();
    input.PointerMove({800, 1000});
    Frames(3);
    EXPECT_GT(right->alpha, 0) << "the right side lights up once past the threshold";
    EXPECT_EQ(left->alpha, 0);
    // The finger comes back to y 900, exactly where it began. Having passed the threshold it is
    // still a swipe, and with no upward travel left it counts as backward.
    input.PointerMove({800, 900});
    Frames();
    input.PointerUp({800, 900});
    Frames();
    EXPECT_EQ(seen, Seen{"redBackward"});
}

TEST_F(SwipeInputTest, AShortTouchShowsNoIndicatorAndRaisesNothing) {
    Ready();
    Drag({800, 900}, {800, 920});
    // 20 pixels is short of the threshold of 38; the extra second would bring out an indicator or
    // request that came late.
    runner.AdvanceSeconds(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(right->alpha, 0);
    EXPECT_EQ(left->alpha, 0);
}

// A gesture that is cut short must leave nothing behind for the next plain tap.
TEST_F(SwipeInputTest, CutShortGesturesLeaveNothingForTheNextTap) {
    Ready();
    // Cancelled after passing the threshold.
    input.TouchDown(1, {800, 900});
    Frames();
    input.TouchMove(1, {800, 1000});
    Frames();
    input.TouchCancel(1);
    Frames();
    // A second finger joins a swipe past its threshold; both lift, one after the other.
    input.TouchDown(1, {800, 900});
    Frames();
    input.TouchMove(1, {800, 1000});
    Frames();
    // This finger starts in the left half and lifts 100 pixels lower, so a threshold pass left
    // over from the first finger would show up as a request.
    input.TouchDown(2, {200, 900});
    Frames();
    input.TouchUp(1, {800, 1000});
    Frames();
    input.TouchUp(2, {200, 800});
    Frames(2);
    // A plain tap.
    input.PointerDown({300, 500});
    Frames();
    input.PointerUp({300, 500});
    Frames();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(seen.empty()) << seen.front();
}

TEST_F(SwipeInputTest, NothingCountsWhileInputIsOff) {
    Frames();
    // 200 pixels upward on the right side would be a clear redForward if the ready signal had been
    // given.
    Drag({800, 900}, {800, 1100});
    EXPECT_TRUE(seen.empty());
}

TEST_F(SwipeInputTest, TheMiddleAndTheThresholdFollowAWindowResize) {
    Ready();
    input.SetScreenSize({540, 960});
    Frames();
    EXPECT_EQ(swipe->thresholdInPixels(), 19);  // 19.2
    EXPECT_FLOAT_EQ(swipe->middle(), 270);
    // x 300 is right of the new middle, 270, but left of the old one, 540; 30 pixels passes 19 but
    // not 38. A stale middle would give blue, a stale threshold nothing.
    Drag({300, 500}, {300, 530});
    EXPECT_EQ(seen, Seen{"redForward"});
}

TEST_F(SwipeInputTest, TheHintLoopsUntilTheNextSwipe) {
    Ready();
    runner.AdvanceSeconds(10.5f);
    ASSERT_TRUE(swipe->hintShowing());
    runner.AdvanceSeconds(2.1f * 3);
    EXPECT_TRUE(swipe->hintShowing()) << "it loops";
    swipe->PlayerReady(true);
    runner.AdvanceSeconds(0.5f);
    EXPECT_TRUE(swipe->hintShowing()) << "a ready signal alone does not stop it";
    input.PointerDown({800, 900});
    Frames();
    input.PointerMove({800, 1000});
    // The hint must go as soon as the move passes the threshold, before the finger lifts.
    Frames();
    EXPECT_FALSE(swipe->hintShowing());
    input.PointerUp({800, 1000});
    // Longer than the 10.5 seconds that brought the hint up before, so its absence shows that no
    // count is running.
    runner.AdvanceSeconds(12);
    EXPECT_FALSE(swipe->hintShowing()) << "the idle count waits for the next ready signal";
    swipe->PlayerReady(true);
    runner.AdvanceSeconds(10.5f);
    EXPECT_TRUE(swipe->hintShowing());
}

// The hint shows the gesture on each side in turn: the side's arrow and finger fade in, the
// finger swipes up and back down, and a swipe of the player's hides it all again.
TEST_F(SwipeInputTest, TheHintShowsEachSidesGestureInTurn) {
    SwipeInput::Gesture* gestures[] = {&swipe->rightGesture, &swipe->leftGesture};
    for (SwipeInput::Gesture* g : gestures) {
        engine::Engine::ConstructionScope scope(engine);
        auto& o = engine.CreateObject("Gesture", &swipe->transform());
        o.AddComponent<engine::RectTransform>();
        g->group = o.AddComponent<engine::CanvasGroup>();
        g->group->alpha = 0;
        auto& finger = engine.CreateObject("Finger", &o.transform());
        g->finger = finger.AddComponent<engine::RectTransform>();
        // The finger rests one travel below zero, so a positive y means it is well on its way up.
        g->finger->SetAnchoredPosition({0, -swipe->fingerTravel});
    }
    Ready();
    // Starts the hint directly instead of waiting out the idle time.
    swipe->ShowControlHint();
    const float h = swipe->hintFlashTime;
    runner.AdvanceSeconds(h * 1.6f);  // the right side's finger on its way up
    EXPECT_GT(swipe->rightGesture.group->alpha, 0.9f);
    EXPECT_LT(swipe->leftGesture.group->alpha, 0.01f);
    EXPECT_GT(swipe->rightGesture.finger->anchoredPosition().y, 0);
    // Now 4.8 flash times in: the right side's turn is over and the left side is lit.
    runner.AdvanceSeconds(h * 3.2f);  // the left side's turn
    EXPECT_LT(swipe->rightGesture.group->alpha, 0.01f);
    EXPECT_GT(swipe->leftGesture.group->alpha, 0.5f);
    EXPECT_LE(swipe->rightGesture.finger->anchoredPosition().y, -swipe->fingerTravel + 1)
        << "back down where it started";
    Drag({800, 900}, {800, 1000});
    EXPECT_FALSE(swipe->hintShowing());
    EXPECT_EQ(swipe->leftGesture.group->alpha, 0);
}

}  // namespace
}  // namespace tandem
