/*
 * Shows a notice on a canvas group by fading its alpha in, leaving it up for a timed stay and
 * fading it out. The ShowMessage overloads set the button, icon and text and then reach AnimateIn;
 * the end of that fade starts the timer, and the timer's callback, wired in Awake, runs
 * AnimateOut. The current fade is held in animationSequence_, which is killed before another
 * begins, so two fades do not write the same alpha. Without a canvas group nothing is faded.
 */
#include "ui/non_interactive_message.hpp"

#include "core/live_component.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tandem {

namespace {

// A notice that cannot be used does not take the pointer either: faded out, it must not swallow
// presses meant for the controls beneath it.
void SetInteractive(engine::CanvasGroup& group, bool interactive) {
    group.interactable = interactive;
    group.blocksRaycasts = interactive;
}

}  // namespace

void NonInteractiveMessage::Awake() {
    if (!engine().Get<LiveComponent<NonInteractiveMessage>>().Claim(*this)) {
        gameObject().Destroy();
        return;
    }
    // The timer's own start clears its time, so the fade-in passes OnScreenTime again when it
    // starts the timer.
    if (Timer* onScreenTimer = timer.get()) {
        // The timer keeps this callback, so it tests the Ref before the call in case the notice is
        // gone by then.
        engine::Ref<NonInteractiveMessage> self(this);
        onScreenTimer->maxTime = onScreenTime;
        onScreenTimer->whenTimerIsDone = [self] {
            if (self) self->AnimateOut();
        };
        onScreenTimer->looping = false;
    }
}

void NonInteractiveMessage::SetupFont(const Language& language) {
    language.ChangeFonts({textMessage.get()}, Language::FontOnly{});
}

void NonInteractiveMessage::ShowIcon(const engine::Ref<engine::Sprite>& icon) {
    bool shown = static_cast<bool>(icon);
    if (engine::Image* image = messageIcon.get()) {
        image->sprite = icon;
        image->gameObject().SetActive(shown);
    }
    float width = shown ? textWidthBesideIcon : textWidthAlone;
    engine::RectTransform* rect =
        textMessage ? textMessage->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // Set both widths or neither: with 600 beside the icon and 0 alone, a plain text that follows
    // an icon notice keeps 600.
    if (rect && width > 0) rect->SetSizeWithCurrentAnchors(0, width);
}

void NonInteractiveMessage::ShowMessage(const std::string& messageText) {
    // An empty Ref hides the icon. Sibling order and text direction stay as the previous notice
    // left them.
    ShowIcon(engine::Ref<engine::Sprite>());
    if (textMessage) textMessage->text = messageText;
    AnimateIn();
}

void NonInteractiveMessage::ShowMessage(const std::string& messageText, bool RTL,
                                        const engine::Ref<engine::Sprite>& icon) {
    // Set before ShowWithIcon, because AnimateIn reads the button's enabled state to decide
    // whether the group takes the pointer.
    if (messageButton) messageButton->SetEnabled(false);
    ShowWithIcon(messageText, RTL, icon);
}

void NonInteractiveMessage::ShowMessage(const std::string& messageText, bool RTL,
                                        const engine::Ref<engine::Sprite>& icon,
                                        Action buttonAction) {
    if (engine::Button* button = messageButton.get()) {
        button->SetEnabled(true);
        // Each notice starts with an empty listener list; otherwise a press would also run the
        // actions of earlier notices.
        button->onClick.RemoveAllListeners();
        engine::Ref<GameEvent> event = buttonClickEvent;
        button->onClick.AddListener([event] {
            if (event) event->Raise();
        });
        // An empty std::function throws when it is called, so it is not added; a press then only
        // raises the event.
        if (buttonAction) button->onClick.AddListener(std::move(buttonAction));
    }
    ShowWithIcon(messageText, RTL, icon);
}

void NonInteractiveMessage::ShowWithIcon(const std::string& messageText, bool RTL,
                                         const engine::Ref<engine::Sprite>& icon) {
    // Moving one of the two to the front is enough to order them under a common parent, whichever
    // way the last notice left them.
    if (RTL && textMessage) textMessage->transform().SetAsFirstSibling();
    if (!RTL && messageIcon) messageIcon->transform().SetAsFirstSibling();
    ShowIcon(icon);
    if (engine::Text* text = textMessage.get()) {
        text->text = messageText;
        // The text element shapes and lays out its lines by this flag, so a right-to-left text
        // must carry it to be drawn in its own order.
        text->rightToLeft = RTL;
    }
    AnimateIn();
}

// Builds the tween from the group's own alpha to the given one and wraps it in a sequence the
// caller can kill. It is given the same animationTime however far alpha has to go, and its
// accessors test the Ref because the group may go first.
engine::SequenceHandle NonInteractiveMessage::Fade(float alpha) {
    engine::Ref<engine::CanvasGroup> group = popupCanvasGroup;
    auto& tweens = engine().Get<engine::TweenManager>();
    engine::TweenHandle fade = tweens.To<float>([group] { return group ? group->alpha : 0.0f; },
                                                [group](float a) {
                                                    if (group) group->alpha = a;
                                                },
                                                alpha, animationTime);
    if (group) fade.SetTarget(*group);
    return tweens.CreateSequence().Append(fade);
}

void NonInteractiveMessage::AnimateIn() {
    // A fade-out still running would pull alpha down against the new fade-in, so it is dropped
    // first.
    animationSequence_.Kill();
    engine::CanvasGroup* group = popupCanvasGroup.get();
    if (!group) return;
    if (place)
        if (auto* rect = GetComponent<engine::RectTransform>()) place(*rect);
    group->alpha = 0;
    engine::Ref<NonInteractiveMessage> self(this);
    // The stay is counted from the end of the fade, not from the call: with the default values the
    // stages last 1, 5 and 1.
    animationSequence_ = Fade(1).OnComplete([self] {
        if (self && self->timer) self->timer->StartTimer(self->onScreenTime);
    });
    // Only a notice with something to press takes the pointer: the others (a level's result,
    // the stuck notice) must not swallow taps meant for the controls beneath them.
    engine::Button* button = messageButton.get();
    SetInteractive(*group, !button || button->enabled());
}

void NonInteractiveMessage::AnimateOut() {
    animationSequence_.Kill();
    engine::CanvasGroup* group = popupCanvasGroup.get();
    if (!group) return;
    // Starts from full alpha, whereas FadeAway starts from the present one.
    group->alpha = 1;
    animationSequence_ = Fade(0);
    SetInteractive(*group, false);
}

void NonInteractiveMessage::FadeAway() {
    // A timer left running would call AnimateOut, which puts alpha back to 1 in the middle of this
    // fade.
    if (timer) timer->running = false;
    engine::CanvasGroup* group = popupCanvasGroup.get();
    // Just after AnimateIn alpha is still 0 with a fade-in under way, so returning alone would let
    // the notice appear; KillMessage drops that fade too.
    if (!group || group->alpha <= 0) {
        KillMessage();
        return;
    }
    animationSequence_.Kill();
    animationSequence_ = Fade(0);
    SetInteractive(*group, false);
}

void NonInteractiveMessage::KillMessage() {
    if (timer) timer->running = false;
    // Both the timer and the sequence can bring the notice back, so both stop before alpha is
    // cleared; a live fade would write over the 0.
    animationSequence_.Kill();
    if (engine::CanvasGroup* group = popupCanvasGroup.get()) {
        group->alpha = 0;
        SetInteractive(*group, false);
    }
}

}  // namespace tandem
