/*
 * Turns a one-finger touch into a move request for the red or blue pawn, lights the side being
 * swiped and plays the looping control hint. Each frame Update measures the screen and, while
 * input is on, passes the touch to the press methods by its phase. Where the touch began decides
 * the side, and a release picks the event only if the threshold was passed. Indicator and hint
 * share the side groups, so AnimateClick stops the hint before lighting one.
 */
#include "play/swipe_input.hpp"

#include <cmath>
#include <cstdlib>

#include "core/game_event.hpp"
#include "core/timer.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "play/hint_timer.hpp"
#include "ui/ui_fades.hpp"

namespace tandem {

void SwipeInput::Start() {
    MeasureScreen();
    pressStarted_ = false;
    SetupHintTimer(*this, timer, timeBeforeHint);
}

void SwipeInput::MeasureScreen() {
    const engine::Input& input = engine().Get<engine::Input>();
    screenWidth_ = static_cast<float>(input.screenWidth());
    screenHeight_ = input.screenHeight();
    middleOfScreen_ = screenWidth_ * 0.5f;
    // Halves round to even.
    verticalThresholdInPixels_ = static_cast<int>(
        std::nearbyint(verticalThreshold * static_cast<float>(screenHeight_) / 100));
}

void SwipeInput::Update() {
    // The window may have been resized since the last frame.
    MeasureScreen();
    if (!canMove_) return;
    const engine::Input& input = engine().Get<engine::Input>();
    if (input.touchCount() != 1) {
        // A second finger joining voids the gesture.
        if (input.touchCount() > 1 && pressStarted_) CancelPress();
        return;
    }
    engine::Touch touch = input.GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            PressStart(touch.position);
            break;
        case engine::TouchPhase::Moved:
            PressDown(touch.position);
            break;
        case engine::TouchPhase::Ended:
            PressRelease(touch.position);
            break;
        case engine::TouchPhase::Canceled:
            CancelPress();
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

void SwipeInput::OnDisable() {
    // PlayerReady starts the timer even when it turns input off, so KillHintSequence, which resets
    // the timer, has to come after it.
    PlayerReady(false);
    pressStarted_ = false;
    showingSide_ = false;
    touchSequence_.Kill();
    KillHintSequence();
    hintCreated_ = false;
}

void SwipeInput::PlayerReady(bool ready) {
    canMove_ = ready;
    if (timer) timer->StartTimer(timeBeforeHint);
}

void SwipeInput::PressStart(engine::Vec2 position) {
    // Whatever an earlier touch left behind is forgotten.
    if (showingSide_) AnimateSide(false);
    showingSide_ = false;
    // Overwritten only after the old indicator is faded, because AnimateSide finds its side from
    // touchBegin_.x.
    touchBegin_ = position;
    pressStarted_ = true;
}

void SwipeInput::PressDown(engine::Vec2 position) {
    if (!pressStarted_ || showingSide_) return;
    // The travel must exceed the threshold: on a screen 1080 pixels high, 2 per cent is 21.6,
    // rounded to 22, so 22 pixels do nothing and 23 light the side.
    if (std::abs(position.y - touchBegin_.y) <= static_cast<float>(verticalThresholdInPixels_))
        return;
    showingSide_ = true;
    AnimateSide(true);
}

void SwipeInput::PressRelease(engine::Vec2 position) {
    if (!pressStarted_) return;
    touchEnd_ = position;
    // AnimateSide(false) does nothing once showingSide_ is false, so the flag is cleared after
    // this call.
    AnimateSide(false);
    if (showingSide_) CalculateSwipe();
    showingSide_ = false;
    pressStarted_ = false;
}

// With pressStarted_ cleared, a finger that stays down is ignored by PressDown and PressRelease
// until a new touch begins.
void SwipeInput::CancelPress() {
    if (!pressStarted_) return;
    AnimateSide(false);
    showingSide_ = false;
    pressStarted_ = false;
}

void SwipeInput::AnimateSide(bool doMove) {
    if (!showingSide_ && !doMove) return;
    engine::CanvasGroup* side = touchBegin_.x >= middleOfScreen_ ? rightSide.get() : leftSide.get();
    if (side) AnimateClick(doMove, *side);
}

void SwipeInput::CalculateSwipe() {
    // Only the two end points count: a touch that goes from y 400 up to 430 and is released at 390
    // asks for backward, and so do equal heights.
    bool up = touchEnd_.y - touchBegin_.y > 0;
    bool right = touchBegin_.x >= middleOfScreen_;
    const engine::Ref<GameEvent>& event =
        right ? (up ? redForward : redBackward) : (up ? blueForward : blueBackward);
    if (event) event->Raise();
}

void SwipeInput::AnimateClick(bool begin, engine::CanvasGroup& side) {
    // One handle serves both sides, so the group of a fade cut short is set to 0 here; otherwise
    // it could stay partly lit when the other side takes over.
    if (touchSequence_) {
        touchSequence_.Kill();
        if (storedAlpha_) storedAlpha_->alpha = 0;
    }
    if (hintCreated_) KillHintSequence();
    storedAlpha_ = side;
    // Set after KillHintSequence, which zeroes both sides. A release during the fade-in jumps to
    // alphaOfIndicator and fades out from there.
    side.alpha = begin ? 0 : alphaOfIndicator;
    touchSequence_ =
        FadeGroup(side, begin ? alphaOfIndicator : 0, indicatorAppearTime).SetEase(indicatorEasing);
}

namespace {

// The finger's place on its gesture, `y` units from where it rests.
engine::TweenHandle MoveFinger(engine::RectTransform& finger, float y, float duration) {
    // Both lambdas hold this Ref and test it on each call, so an empty one reads as 0 and writes
    // nothing.
    engine::Ref<engine::RectTransform> r(&finger);
    return finger.engine()
        .Get<engine::TweenManager>()
        .To<float>([r] { return r ? r->anchoredPosition().y : 0.0f; },
                   [r](float v) {
                       if (r) r->SetAnchoredPosition({r->anchoredPosition().x, v});
                   },
                   y, duration)
        .SetTarget(finger.gameObject())
        .SetEase(engine::Ease::InOutQuad);
}

}  // namespace

void SwipeInput::AddSideHint(float at, engine::CanvasGroup* side, const Gesture& gesture) {
    // A side's turn: it lights up with its gesture, the finger swipes up and back down, and
    // both fade out again; four flash times in all.
    float h = hintFlashTime;
    if (side) {
        hintSequence_.Insert(at, FadeGroup(*side, 1, h));
        hintSequence_.Insert(at + 3 * h, FadeGroup(*side, 0, h));
    }
    if (engine::CanvasGroup* group = gesture.group.get()) {
        hintSequence_.Insert(at, FadeGroup(*group, 1, h));
        hintSequence_.Insert(at + 3 * h, FadeGroup(*group, 0, h));
    }
    if (engine::RectTransform* finger = gesture.finger.get()) {
        // With a flash time of 0.7 the finger settles at the bottom by 0.35 s, rises from 0.7 to
        // 1.4 and sinks from 1.4 to 2.1, just as the fade-out starts.
        hintSequence_.Insert(at, MoveFinger(*finger, -fingerTravel, h * 0.5f));
        hintSequence_.Insert(at + h, MoveFinger(*finger, fingerTravel, h));
        hintSequence_.Insert(at + 2 * h, MoveFinger(*finger, -fingerTravel, h));
    }
}

void SwipeInput::ShowControlHint() {
    if (hintCreated_) KillHintSequence();
    hintCreated_ = true;
    hintSequence_ = engine().Get<engine::TweenManager>().CreateSequence();
    AddSideHint(0, rightSide.get(), rightGesture);
    // The left side starts when the right one has faded out, at 2.8 s for a flash time of 0.7,
    // which makes one loop 5.6 s.
    AddSideHint(4 * hintFlashTime, leftSide.get(), leftGesture);
    hintSequence_.SetLoops(-1);
}

void SwipeInput::KillHintSequence() {
    hintSequence_.Kill();
    for (engine::CanvasGroup* side : {rightSide.get(), leftSide.get()})
        if (side) side->alpha = 0;
    // The fingers go back to the bottom of their travel, where the next hint's upward swipe
    // begins.
    for (const Gesture* gesture : {&rightGesture, &leftGesture}) {
        if (gesture->group) gesture->group->alpha = 0;
        if (engine::RectTransform* finger = gesture->finger.get())
            finger->SetAnchoredPosition({finger->anchoredPosition().x, -fingerTravel});
    }
    if (timer) timer->ResetTimer();
}

}  // namespace tandem
