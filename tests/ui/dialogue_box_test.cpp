/*
 * Puts a dialogue box through its life in a headless scene: hidden when built, shown by Message or
 * Question, faded in, answered by a button press and faded out again. The fixture records each
 * action and event by name in one shared list, so a test can check both what ran and in which
 * order. Time moves only when a test advances the runner, which lets a press land in the middle of
 * a fade. The remaining cases cover what the box takes from the current language, namely font,
 * direction and button order, and how the text makes room for the icon.
 */
#include "ui/dialogue_box.hpp"

#include <gtest/gtest.h>

#include "core/live_component.hpp"
#include "engine/log.hpp"
#include "ui/ui_builders.hpp"
#include "ui_fixture.hpp"

namespace tandem {
namespace {

using Calls = std::vector<std::string>;

// The base classes are constructed before the members, so the engine and canvas exist by the time
// the box is built on them. The event can only be assigned in the constructor body, once both the
// box and the event are there.
struct DialogueBoxTest : ::testing::Test, testing::UiScene {
    DialogueBox& box = BuildDialogueBox(engine, *canvas);
    GameEvent& clicked = RecordedEvent("click");

    DialogueBoxTest() {
        box.buttonClickEvent = clicked;
        Use(MakeLanguage("en", false));
    }
    engine::CanvasGroup& window() { return *box.dialogueBox; }
    bool windowActive() { return window().gameObject().activeSelf(); }
    // The extra tenth of a second carries the clock past the end of the fade, so the checks that
    // follow see its final value and not the last step before it.
    void Fade() { runner.AdvanceSeconds(box.fadeDuration + 0.1f); }
};

TEST_F(DialogueBoxTest, BuiltHiddenAndTheOnlyInstance) {
    EXPECT_EQ(FindLive<DialogueBox>(engine), &box);
    EXPECT_FALSE(windowActive());
    ASSERT_TRUE(box.messageText && box.confirmButton && box.cancelButton && box.dialogueIcon);

    // The copy is marked for destruction as soon as it is built but goes later, so the lookup is
    // checked twice: while both objects exist and after a frame has passed.
    DialogueBox& copy = BuildDialogueBox(engine, *canvas);
    EXPECT_EQ(FindLive<DialogueBox>(engine), &box);
    EXPECT_TRUE(copy.gameObject().destroyPending()) << "a second copy destroys its own object";
    runner.AdvanceFrames(1);
    EXPECT_EQ(FindLive<DialogueBox>(engine), &box);
}

TEST_F(DialogueBoxTest, MessageWithoutActionStillRaisesTheEventAndHides) {
    box.Message("Thanks", nullptr, false);
    EXPECT_TRUE(windowActive());
    // The window is active but still transparent, so the fade starts from nothing while the
    // buttons already work.
    EXPECT_EQ(window().alpha, 0);
    EXPECT_TRUE(window().interactable && window().blocksRaycasts) << "input is taken at once";
    EXPECT_EQ(box.messageText->text, "Thanks");
    EXPECT_TRUE(box.confirmButton->gameObject().activeSelf());
    EXPECT_FALSE(box.cancelButton->gameObject().activeSelf());
    EXPECT_FALSE(box.dialogueIcon->gameObject().activeSelf());
    Fade();
    EXPECT_FLOAT_EQ(window().alpha, 1);

    box.confirmButton->Press();
    EXPECT_EQ(calls, Calls{"click"});
    EXPECT_FALSE(window().interactable || window().blocksRaycasts) << "released at once";
    EXPECT_TRUE(windowActive()) << "still fading out";
    Fade();
    EXPECT_FLOAT_EQ(window().alpha, 0);
    EXPECT_FALSE(windowActive());
}

TEST_F(DialogueBoxTest, PressRunsTheActionThenTheEventThenTheHide) {
    box.Question("Delete?", Recorder("confirm"), Recorder("cancel"), true);
    EXPECT_TRUE(box.dialogueIcon->gameObject().activeSelf());
    EXPECT_TRUE(box.cancelButton->gameObject().activeSelf());
    Fade();
    box.cancelButton->Press();
    // The order matters: the action has finished before the click event is raised. The cancel
    // button is used here, so a box that ran the confirm action for either button would fail.
    EXPECT_EQ(calls, (Calls{"cancel", "click"}));
    EXPECT_FALSE(window().interactable) << "the hide ran last";
    Fade();
    EXPECT_FALSE(windowActive());

    calls.clear();
    box.Question("Delete?", nullptr, Recorder("cancel"), false);
    Fade();
    box.confirmButton->Press();
    EXPECT_EQ(calls, Calls{"click"}) << "a missing action leaves only the event and the hide";
}

TEST_F(DialogueBoxTest, CancelButtonComesFirstInReadingOrder) {
    Language& arabic = MakeLanguage("ar", true);
    // The fixture's constructor has already made this language, so it is looked up and not created
    // a second time.
    Language& english = *engine.assets().Find<Language>("en");
    struct Case {
        Language* language;
        bool cancelFirst;
    };
    // Arabic comes back after English to prove that the order is set from the language on each
    // call. Code that only ever moved the cancel button forward, or swapped the two each time,
    // would fail one of the three rounds.
    for (Case c : {Case{&arabic, true}, Case{&english, false}, Case{&arabic, true}}) {
        Use(*c.language);
        box.Question("?", nullptr, nullptr, false);
        int cancel = box.cancelButton->transform().GetSiblingIndex();
        int confirm = box.confirmButton->transform().GetSiblingIndex();
        EXPECT_EQ(cancel < confirm, c.cancelFirst) << c.language->languageCode;
        EXPECT_EQ(box.messageText->font, c.language->fontAsset.get());
        EXPECT_EQ(box.messageText->rightToLeft, c.language->rightToLeft);
    }
}

TEST_F(DialogueBoxTest, SecondMessageDuringFadeOutRestartsWithNewTextAndActions) {
    box.Message("first", Recorder("first"), false);
    Fade();
    box.confirmButton->Press();
    runner.AdvanceSeconds(box.fadeDuration / 2);
    // This makes sure the fade-out is still under way. Had it finished, the second message would
    // open an already hidden window and the restart would go untested.
    ASSERT_GT(window().alpha, 0);

    box.Message("second", Recorder("second"), false);
    EXPECT_EQ(window().alpha, 0) << "the fade-in starts over";
    EXPECT_EQ(box.messageText->text, "second");
    // The old fade-out had half its time left, and this wait is longer than a whole fade. If it
    // were still alive it would have ended by now and hidden the window.
    Fade();
    EXPECT_TRUE(windowActive()) << "the dropped fade-out never hides the window";
    EXPECT_FLOAT_EQ(window().alpha, 1);

    calls.clear();
    box.confirmButton->Press();
    EXPECT_EQ(calls, (Calls{"second", "click"})) << "the old action no longer runs";
}

TEST_F(DialogueBoxTest, PressDuringFadeInRunsTheActionOnceThenHidesAfterTheFade) {
    box.Message("hello", Recorder("confirm"), false);
    runner.AdvanceSeconds(box.fadeDuration / 2);
    box.confirmButton->Press();
    box.confirmButton->Press();  // a double tap
    // Message hides the cancel button, but the press is sent to it directly. If it were accepted,
    // a second "click" would appear in the list.
    box.cancelButton->Press();
    EXPECT_EQ(calls, (Calls{"confirm", "click"})) << "one press per message";
    EXPECT_TRUE(windowActive()) << "the fade-in plays on";
    // The press came halfway through the fade-in, so half a fade and then a whole fade-out remain.
    // That is one and a half fades, which one call does not cover and two do.
    Fade();
    Fade();
    EXPECT_FALSE(windowActive()) << "hidden once it has appeared";
}

TEST_F(DialogueBoxTest, EachMessageArmsItsButtonsAgainSoChainedMessagesWork) {
    // A reward message whose confirm shows the next one.
    box.Message(
        "first", [this] { box.Message("second", Recorder("second"), false); }, false);
    // The action runs first, so the second message is already set up when the first press goes on
    // to its event and hide. Those later steps must not use up the press that the second message
    // has just been given.
    box.confirmButton->Press();
    EXPECT_EQ(calls, (Calls{"click"}));
    EXPECT_EQ(box.messageText->text, "second");
    box.confirmButton->Press();
    EXPECT_EQ(calls, (Calls{"click", "second", "click"})) << "the second message takes its press";
    box.confirmButton->Press();
    EXPECT_EQ(calls.size(), 3u);
}

// A message without icon (the closing totals, a question) takes the icon's place, so a long
// text stays above the buttons; with the icon it keeps clear of it.
TEST_F(DialogueBoxTest, AMessageWithoutIconTakesTheIconsPlace) {
    auto& rect = *box.messageText->gameObject().GetComponent<engine::RectTransform>();
    auto& icon = *box.dialogueIcon->gameObject().GetComponent<engine::RectTransform>();
    auto& buttons = *box.confirmButton->transform()
                         .parent()
                         ->gameObject()
                         .GetComponent<engine::RectTransform>();
    // Corner 1 is read as the top and corner 0 as the bottom, with y growing upwards. Text below
    // the icon therefore has a top no greater than the icon's bottom.
    auto top = [](engine::RectTransform& r) { return r.GetScreenCorners()[1].y; };
    auto bottom = [](engine::RectTransform& r) { return r.GetScreenCorners()[0].y; };
    box.Message("with icon", {}, true);
    runner.AdvanceFrames(1);
    float besideIcon = rect.size().y;
    EXPECT_LE(top(rect), bottom(icon));
    EXPECT_GE(bottom(rect), top(buttons));
    box.Message("alone", {}, false);
    runner.AdvanceFrames(1);
    EXPECT_GT(rect.size().y, besideIcon);
    EXPECT_GT(top(rect), bottom(icon)) << "up into the icon's place";
    EXPECT_GE(bottom(rect), top(buttons));
}

TEST_F(DialogueBoxTest, LanguageWithoutFontKeepsTheFontButTakesItsDirection) {
    Use(MakeLanguage("ar", true));
    box.Message("x", nullptr, false);
    const engine::Font* arabicFont = box.messageText->font.get();
    // This language differs from the one before in both respects: it has no font and reads left to
    // right. The Arabic font must stay while the direction changes from true to false.
    Use(MakeLanguage("xx", false, /*withFont=*/false));
    box.Question("y", nullptr, nullptr, false);
    EXPECT_EQ(box.messageText->font, arabicFont);
    EXPECT_FALSE(box.messageText->rightToLeft);
}

TEST_F(DialogueBoxTest, WithoutACurrentLanguageTheMessageStillShows) {
    engine.Get<LocalizationManager>().currentLanguage.reset();
    engine::LogCapture log;
    box.Message("hello", Recorder("confirm"), false);
    // The whole list is compared, so the missing language must be reported exactly once and no
    // other error may come with it.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{std::string(LocalizationManager::kMissingHolder)});
    Fade();
    box.confirmButton->Press();
    EXPECT_EQ(calls, (Calls{"confirm", "click"}));
}

}  // namespace
}  // namespace tandem
