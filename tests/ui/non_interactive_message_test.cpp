/*
 * Checks a notice that fades in, stays for a while and fades out without being answered.
 * ShowMessage starts the fade-in, the end of the fade-in starts the timer, and the timer running
 * out starts the fade-out, so most tests look at the opacity and the timer at chosen moments. A
 * later message or KillMessage can break into that chain at different points, with different
 * results. The other cases cover the icon's place beside the text, the form that can be pressed,
 * and the font.
 */
#include "ui/non_interactive_message.hpp"

#include <gtest/gtest.h>

#include "core/live_component.hpp"
#include "engine/canvas/sprite.hpp"
#include "ui/ui_builders.hpp"
#include "ui_fixture.hpp"

namespace tandem {
namespace {

using Calls = std::vector<std::string>;

struct NoticeTest : ::testing::Test, testing::UiScene {
    NonInteractiveMessage& notice = BuildNonInterativeMessage(engine, *canvas);
    engine::Sprite& restartIcon = engine.assets().Create<engine::Sprite>("restart");

    engine::CanvasGroup& group() { return *notice.popupCanvasGroup; }
    Timer& timer() { return *notice.timer; }
    // Advances to `t` seconds after the first call (the moment the test starts its story).
    void At(float t) { runner.AdvanceSeconds(t - elapsed), elapsed = t; }
    float elapsed = 0;
};

TEST_F(NoticeTest, FadesInStaysAndFadesOutByItself) {
    runner.AdvanceFrames(1);  // the timer has started (and cleared its time) like in a scene
    notice.ShowMessage("stuck", false, restartIcon);
    EXPECT_EQ(group().alpha, 0);
    EXPECT_FALSE(notice.messageButton->enabled()) << "this form cannot be pressed";
    EXPECT_FALSE(group().interactable || group().blocksRaycasts)
        << "nor does it take a tap meant for the controls beneath it";
    EXPECT_EQ(notice.messageIcon->sprite, &restartIcon);
    EXPECT_TRUE(notice.messageIcon->gameObject().activeSelf());

    At(0.5f);
    EXPECT_FALSE(timer().running) << "the timer waits for the fade-in";
    At(1.1f);
    EXPECT_FLOAT_EQ(group().alpha, 1);
    EXPECT_TRUE(timer().running);
    // The fade-in ends at about 1 s and the timer then runs for five, so the fade-out begins near
    // 6 s and ends near 7 s. The checks at 5.9, 6.2 and 7.2 fall just before it, within it and
    // just after it.
    At(5.9f);
    EXPECT_FLOAT_EQ(group().alpha, 1) << "on screen for five seconds";
    At(6.2f);
    EXPECT_LT(group().alpha, 1);
    EXPECT_FALSE(group().interactable || group().blocksRaycasts);
    At(7.2f);
    EXPECT_FLOAT_EQ(group().alpha, 0);
    EXPECT_FALSE(timer().running);
}

TEST_F(NoticeTest, IconComesFirstUnlessTheTextIsRightToLeft) {
    // Going from true to false and back shows that the order is set on every call, whichever way
    // round the last message left it.
    for (bool rtl : {true, false, true}) {
        notice.ShowMessage("text", rtl, restartIcon);
        int text = notice.textMessage->transform().GetSiblingIndex();
        int icon = notice.messageIcon->transform().GetSiblingIndex();
        EXPECT_EQ(text < icon, rtl);
        EXPECT_EQ(notice.textMessage->rightToLeft, rtl);
    }
    auto textWidth = [&] {
        return notice.textMessage->gameObject().GetComponent<engine::RectTransform>()->size().x;
    };
    // Measured after the last round of the loop, when the icon is showing, as the width that the
    // later forms are compared with.
    float besideIcon = textWidth();
    notice.ShowMessage("plain");
    EXPECT_FALSE(notice.messageIcon->gameObject().activeSelf()) << "the text alone hides the icon";
    EXPECT_EQ(notice.textMessage->text, "plain");
    EXPECT_GT(textWidth(), besideIcon) << "and takes its place";

    // A level's result or a lesson comes without an icon: no empty square beside the text.
    notice.ShowMessage("no icon", false, engine::Ref<engine::Sprite>());
    EXPECT_FALSE(notice.messageIcon->gameObject().activeSelf());
    EXPECT_GT(textWidth(), besideIcon);
    notice.ShowMessage("icon again", false, restartIcon);
    EXPECT_TRUE(notice.messageIcon->gameObject().activeSelf());
    // The width must return to exactly the earlier value, so hiding and showing the icon does not
    // add up to a drift.
    EXPECT_EQ(textWidth(), besideIcon);
}

// Each case needs a fresh scene, so this test builds its own (one engine at a time: the notice is
// one per scene).
TEST(NoticeTimingTest, SecondMessageDoesNotStopTheRunningTimer) {
    struct Case {
        float secondAt;  // when the second message comes
        float checkAt;   // when the notice is looked at
        float expectedAlpha;
        bool timerRunning;
        const char* why;
    };
    // The first message is fully shown at 1 s and its timer would end at 6 s. A second one at 5.5
    // s is still fading in then, so the fade-out takes over and is done by 7 s. A second one at 2
    // s is fully shown at 3 s, which restarts the count: it ends at 8 s and the notice is gone at
    // 9 s.
    const Case cases[] = {
        {5.5f, 7.1f, 0, false, "the timer runs out during the new fade-in: it fades out"},
        {2.0f, 7.5f, 1, true, "the new fade-in completes first: the timer counts anew from 3 s"},
        {2.0f, 9.1f, 0, false, "... and runs out 5 s after that"},
    };
    for (const Case& c : cases) {
        testing::UiScene scene;
        NonInteractiveMessage& n = BuildNonInterativeMessage(scene.engine, *scene.canvas);
        scene.runner.AdvanceFrames(1);
        n.ShowMessage("first", false, nullptr);
        scene.runner.AdvanceSeconds(c.secondAt);
        n.ShowMessage("second", false, nullptr);
        EXPECT_EQ(n.textMessage->text, "second");
        scene.runner.AdvanceSeconds(c.checkAt - c.secondAt);
        EXPECT_FLOAT_EQ(n.popupCanvasGroup->alpha, c.expectedAlpha) << c.why;
        EXPECT_EQ(n.timer->running, c.timerRunning) << c.why;
    }
}

TEST_F(NoticeTest, KillDuringFadeInLeavesItHiddenAndTheTimerIdle) {
    runner.AdvanceFrames(1);
    notice.ShowMessage("stuck", false, restartIcon);
    At(0.5f);
    notice.KillMessage();
    EXPECT_EQ(group().alpha, 0);
    EXPECT_FALSE(group().interactable);
    // By now the fade-in would have ended long ago. If the kill had only hidden the notice and
    // left the fade alive, the timer would be running or the notice would be visible again.
    At(3);
    EXPECT_EQ(group().alpha, 0);
    EXPECT_FALSE(timer().running) << "the dropped fade-in never starts the timer";

    notice.ShowMessage("again", false, restartIcon);
    // This is 1.5 s after the new message, so the fade-in is over and the timer is counting. The
    // second kill thus meets the other state, a notice that is fully shown.
    At(4.5f);
    notice.KillMessage();
    EXPECT_FALSE(timer().running) << "a shown notice stops its timer";
    EXPECT_EQ(group().alpha, 0);
}

TEST_F(NoticeTest, PressableFormRaisesTheEventThenRunsTheAction) {
    GameEvent& clicked = RecordedEvent("click");
    notice.buttonClickEvent = clicked;
    notice.ShowMessage("tap me", false, restartIcon, Recorder("first action"));
    notice.ShowMessage("tap me", false, restartIcon, Recorder("action"));
    EXPECT_TRUE(notice.messageButton->enabled());
    notice.messageButton->Press();
    // The event comes before the action here, the reverse of the dialogue box.
    EXPECT_EQ(calls, (Calls{"click", "action"})) << "earlier listeners were removed";

    calls.clear();
    notice.ShowMessage("plain");
    EXPECT_TRUE(notice.messageButton->enabled()) << "the text-only form keeps the button's state";
    // The plain message left the button enabled, so this call has to switch it off itself. The
    // press is then sent directly to show that a disabled button raises neither the event nor the
    // old action.
    notice.ShowMessage("stuck", false, restartIcon);
    notice.messageButton->Press();
    EXPECT_TRUE(calls.empty()) << "the icon form cannot be pressed";
}

TEST_F(NoticeTest, SetupFontChangesOnlyTheFont) {
    Language& hebrew = MakeLanguage("he", true);
    notice.SetupFont(hebrew);
    EXPECT_EQ(notice.textMessage->font, hebrew.fontAsset.get());
    // Hebrew is a right-to-left language, yet the direction stays as it was, because it is passed
    // with each message and not taken from the font's language.
    EXPECT_FALSE(notice.textMessage->rightToLeft);
    Language& fontless = MakeLanguage("xx", false, false);
    // A language without a font leaves the last one in place, so the text is never left with none.
    notice.SetupFont(fontless);
    EXPECT_EQ(notice.textMessage->font, hebrew.fontAsset.get());
}

TEST_F(NoticeTest, OneNoticePerScene) {
    EXPECT_EQ(FindLive<NonInteractiveMessage>(engine), &notice);
    NonInteractiveMessage& copy = BuildNonInterativeMessage(engine, *canvas);
    EXPECT_TRUE(copy.gameObject().destroyPending());
    runner.AdvanceFrames(1);
    EXPECT_EQ(FindLive<NonInteractiveMessage>(engine), &notice);
}

}  // namespace
}  // namespace tandem
