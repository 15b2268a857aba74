/*
 * Drives the on-screen buttons of the tap scheme: it passes presses on as pawn events, flashes the
 * tapped button and runs the idle hint. PlayerReady opens or closes the way for presses and
 * restarts the idle count. The tap animation and the hint both fade the same canvas groups, so
 * each tap ends a running hint before it starts its own fade.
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
        // The size the tap animation grows back to; it is kept here because AnimateClick sets the
        // circle's own scale to zero.
        originalCircleScale_ = circle->transform().localScale;
        circleImage_ = circle->GetComponent<engine::Image>();
    }
    controlButtons_.clear();
    for (engine::Button* button : gameObject().GetComponentsInChildren<engine::Button>())
        controlButtons_.emplace_back(button);
    SetupHintTimer(*this, timer, timeBeforeHint);
    // A scheme switched on before its first frame was already told whether input is allowed.
    for (const auto& button : controlButtons_)
        if (button) button->interactable = canMove_;
}

void ClickInput::OnDisable() {
    // Comes first because it also starts the idle timer, which KillHintSequence then resets; the
    // other way round, the count would go on after the scheme is switched off.
    PlayerReady(false);
    touchSequence_.Kill();
    KillHintSequence();
    hintCreated_ = false;
    if (engine::RectTransform* circle = touchCircle.get();
        circle && !circle->gameObject().destroyPending())
        circle->gameObject().SetActive(false);
}

void ClickInput::PlayerReady(bool ready) {
    canMove_ = ready;
    for (const auto& button : controlButtons_)
        if (button) button->interactable = ready;
    // Both ready and not ready start the idle count anew, so the hint waits the full
    // timeBeforeHint after either change.
    if (timer) timer->StartTimer(timeBeforeHint);
}

void ClickInput::Raise(const engine::Ref<GameEvent>& event) const {
    // A press while input is off is dropped, not kept for later; an event that is not set is
    // ignored.
    if (canMove_ && event) event->Raise();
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
    if (touchSequence_) {
        touchSequence_.Kill();
        // storedAlpha_ still refers to the previously tapped button here. Its fade was cut short,
        // so without this it would stay partly visible.
        if (storedAlpha_) storedAlpha_->alpha = 0;
    }
    // Has to come before this button's alpha is set to 1 below, since KillHintSequence sets every
    // control button's group to 0.
    if (hintCreated_) KillHintSequence();

    engine::RectTransform* circle = touchCircle.get();
    if (circle) {
        circle->gameObject().SetActive(true);
        circle->transform().SetParent(&button.transform(), false);
        if (circleImage_) {
            // The circle keeps its own colour when the button has no image; the alpha is 0.8 in
            // both cases.
            engine::Color tint = circleImage_->color;
            if (auto* face = button.GetComponent<engine::Image>()) tint = face->color;
            tint.a = 0.8f;
            circleImage_->color = tint;
        }
        circle->SetAnchoredPosition3D(button.anchoredPosition3D());
        circle->transform().localScale = {0, 0, 0};
    }
    storedAlpha_ = button.GetComponent<engine::CanvasGroup>();
    touchSequence_ = engine().Get<engine::TweenManager>().CreateSequence();
    if (engine::CanvasGroup* group = storedAlpha_.get()) {
        group->alpha = 1;
        touchSequence_.Append(FadeGroup(*group, 0, buttonAppearTime).SetEase(buttonEasing));
    }
    // Joined to run alongside the fade: with the default times the circle is full size at 0.5 s
    // and the button is gone at 0.8 s.
    if (circle)
        touchSequence_.Join(
            engine::TweenLocalScale(circle->transform(), originalCircleScale_, circleAnimationTime)
                .SetEase(circleEasing));
}

void ClickInput::ShowControlHint() {
    if (hintCreated_) KillHintSequence();
    hintCreated_ = true;
    if (engine::RectTransform* circle = touchCircle.get()) circle->gameObject().SetActive(false);
    // Button k fades in during [k h, (k + 1) h] and out during [(k + 1) h, (k + 2) h].
    hintSequence_ = engine().Get<engine::TweenManager>().CreateSequence();
    // With h = 0.7 the first button fades in over 0 to 0.7 and out over 0.7 to 1.4, while the
    // second fades in over 0.7 to 1.4, so neighbours cross-fade.
    float h = hintFlashTime;
    float at = 0;
    for (const auto& button : controlButtons_) {
        engine::CanvasGroup* group = GroupOf(button);
        // A button without a canvas group takes no time slot, as `at` moves on only for those that
        // fade.
        if (!group) continue;
        hintSequence_.Insert(at, FadeGroup(*group, 1, h));
        hintSequence_.Insert(at + h, FadeGroup(*group, 0, h));
        at += h;
    }
    // Repeats without end; KillHintSequence is what stops it.
    hintSequence_.SetLoops(-1);
    if (hintWords) hintWords->SetActive(true);
}

void ClickInput::KillHintSequence() {
    hintSequence_.Kill();
    if (hintWords && !hintWords->destroyPending()) hintWords->SetActive(false);
    // A killed fade leaves its button at whatever alpha it had reached, so all of them are set
    // back to invisible.
    for (const auto& button : controlButtons_)
        if (engine::CanvasGroup* group = GroupOf(button)) group->alpha = 0;
    if (timer) timer->ResetTimer();
}

}  // namespace tandem
