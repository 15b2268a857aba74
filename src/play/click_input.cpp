/*
 * Turns taps into pawn move events and runs two tween sequences over the buttons, one for a tap
 * and one for the control hint. Both drive the alpha of the same canvas groups, so AnimateClick
 * ends a hint before it starts its own flash. Start has to run first, because it gathers the
 * buttons and records the circle's full scale.
 */
#include "play/click_input.hpp"

#include "core/game_event.hpp"
#include "core/timer.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "engine/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "play/hint_timer.hpp"
#include "ui/ui_fades.hpp"

namespace tandem {

void ClickInput::Start() {
    if (engine::RectTransform* circle = touchCircle.get()) {
        // Recorded before any tap, since AnimateClick sets the scale to zero and a later reading
        // could catch it half grown.
        originalCircleScale = circle->transform().localScale;
        circleImage = circle->GetComponent<engine::Image>();
    }
    controlButtons.clear();
    for (engine::Button* button : gameObject().GetComponentsInChildren<engine::Button>())
        controlButtons.emplace_back(button);
    SetupHintTimer(*this, timer, timeBeforeHint);
}

void ClickInput::PlayerReady(bool ready) {
    canMove = ready;
    for (const auto& button : controlButtons)
        if (button) button->interactable = ready;
    if (timer) timer->StartTimer(timeBeforeHint);
}

void ClickInput::Raise(const engine::Ref<GameEvent>& event) const {
    // Moves made while the player is not ready are dropped, not queued.
    if (canMove && event) event->Raise();
}

void ClickInput::RightPawnMove(bool forward) {
    Raise(forward ? redForward : redBackward);
}

void ClickInput::LeftPawnMove(bool forward) {
    Raise(forward ? blueForward : blueBackward);
}

engine::CanvasGroup* ClickInput::GroupOf(const engine::Ref<engine::Button>& button) {
    return button ? button->GetComponent<engine::CanvasGroup>() : nullptr;
}

void ClickInput::AnimateClick(engine::RectTransform& button) {
    if (touchSequence) {
        touchSequence.Kill();
        // A fade cut short would leave the previously tapped button partly visible, so its group
        // is hidden by hand.
        if (storedAlpha) storedAlpha->alpha = 0;
    }
    // This must precede setting the tapped button's alpha to 1 below, because KillHintSequence
    // sets the alpha of every button's group to 0.
    if (hintCreated_) KillHintSequence();

    engine::RectTransform* circle = touchCircle.get();
    if (circle) {
        circle->gameObject().SetActive(true);
        circle->transform().SetParent(&button.transform(), false);
        if (circleImage) {
            engine::Color tint = circleImage->color;
            // A button without an image leaves the circle in the colour of the tap before.
            if (auto* face = button.GetComponent<engine::Image>()) tint = face->color;
            tint.a = 0.8f;
            circleImage->color = tint;
        }
        circle->SetAnchoredPosition3D(button.anchoredPosition3D());
        circle->transform().localScale = {0, 0, 0};
    }
    storedAlpha = button.GetComponent<engine::CanvasGroup>();
    touchSequence = engine().Get<engine::TweenManager>().CreateSequence();
    if (engine::CanvasGroup* group = storedAlpha.get()) {
        group->alpha = 1;
        touchSequence.Append(FadeGroup(*group, 0, buttonAppearTime).SetEase(buttonEasing));
    }
    // Joined to run beside the fade: with the default times the circle is full after 0.5 seconds
    // while the button fades until 0.8.
    if (circle)
        touchSequence.Join(
            engine::TweenLocalScale(circle->transform(), originalCircleScale, circleAnimationTime)
                .SetEase(circleEasing));
}

void ClickInput::ShowControlHint() {
    if (hintCreated_) KillHintSequence();
    hintCreated_ = true;
    if (engine::RectTransform* circle = touchCircle.get()) circle->gameObject().SetActive(false);
    // Button k fades in during [k h, (k + 1) h] and out during [(k + 1) h, (k + 2) h].
    hintSequence = engine().Get<engine::TweenManager>().CreateSequence();
    float h = hintFlashTime;
    float at = 0;
    for (const auto& button : controlButtons) {
        engine::CanvasGroup* group = GroupOf(button);
        // A button without a canvas group takes no time slot, so it leaves no dark gap. With three
        // usable buttons and h = 0.7, the fade-ins begin at 0, 0.7 and 1.4, and the last fade-out
        // ends at 2.8.
        if (!group) continue;
        hintSequence.Insert(at, FadeGroup(*group, 1, h));
        hintSequence.Insert(at + h, FadeGroup(*group, 0, h));
        at += h;
    }
    hintSequence.SetLoops(-1);
}

void ClickInput::KillHintSequence() {
    hintSequence.Kill();
    // The hint can be stopped while one button fades out and the next fades in, so all of them are
    // reset.
    for (const auto& button : controlButtons)
        if (engine::CanvasGroup* group = GroupOf(button)) group->alpha = 0;
    if (timer) timer->ResetTimer();
}

}  // namespace tandem
