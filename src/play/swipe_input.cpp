/*
 * Turns a one-finger vertical swipe into one of four move events and fades an indicator on the
 * side where the touch began. Update hands each touch phase to a press method, while pressStarted
 * and showingSide carry the gesture between frames. Indicator fades and the looping hint write the
 * same alphas, so AnimateClick stops both before it starts a new fade.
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
    pressStarted = false;
    SetupHintTimer(*this, timer, timeBeforeHint);
}

// With VerticalThreshold 2, a height of 1080 gives 21.6, kept as 22; a height of 1125 gives 22.5,
// also kept as 22.
void SwipeInput::MeasureScreen() {
    const engine::Input& input = engine().Get<engine::Input>();
    screenWidth = static_cast<float>(input.screenWidth());
    screenHight = input.screenHeight();
    middleOfScreen = screenWidth * 0.5f;
    // Halves round to even.
    verticalThresholdinPixels =
        static_cast<int>(std::nearbyint(VerticalThreshold * static_cast<float>(screenHight) / 100));
}

void SwipeInput::Update() {
    // The window may have been resized since the last frame.
    MeasureScreen();
    // While input is off no phase is handled, so a release can go unseen and leave pressStarted
    // set until the next PressStart.
    if (!canMove) return;
    const engine::Input& input = engine().Get<engine::Input>();
    if (input.touchCount() != 1) {
        // A second finger joining voids the gesture.
        if (input.touchCount() > 1 && pressStarted) CancelPress();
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

void SwipeInput::PlayerReady(bool ready) {
    canMove = ready;
    if (timer) timer->StartTimer(timeBeforeHint);
}

void SwipeInput::PressStart(engine::Vec2 position) {
    // Whatever an earlier touch left behind is forgotten.
    if (showingSide) AnimateSide(false);
    showingSide = false;
    touchBegin = position;
    pressStarted = true;
}

void SwipeInput::PressDown(engine::Vec2 position) {
    if (!pressStarted || showingSide) return;
    // The travel must exceed the threshold: at 22, a move of 22 pixels is ignored and one of 23
    // shows the side.
    if (std::abs(position.y - touchBegin.y) <= static_cast<float>(verticalThresholdinPixels))
        return;
    showingSide = true;
    AnimateSide(true);
}

void SwipeInput::PressRelease(engine::Vec2 position) {
    if (!pressStarted) return;
    touchEnd = position;
    // Has to run before showingSide is cleared, since AnimateSide(false) does nothing once that
    // flag is false.
    AnimateSide(false);
    if (showingSide) CalculateSwipe();
    showingSide = false;
    pressStarted = false;
}

void SwipeInput::CancelPress() {
    if (!pressStarted) return;
    AnimateSide(false);
    showingSide = false;
    pressStarted = false;
}

void SwipeInput::AnimateSide(bool doMove) {
    if (!showingSide && !doMove) return;
    engine::CanvasGroup* side = touchBegin.x >= middleOfScreen ? RightSide.get() : LeftSide.get();
    if (side) AnimateClick(doMove, *side);
}

void SwipeInput::CalculateSwipe() {
    // Only start and end count: a touch that begins at 300, rises to 400 and is released at 290
    // gives -10, a backward move.
    bool up = touchEnd.y - touchBegin.y > 0;
    bool right = touchBegin.x >= middleOfScreen;
    const engine::Ref<GameEvent>& event =
        right ? (up ? redForward : redBackward) : (up ? blueForward : blueBackward);
    if (event) event->Raise();
}

void SwipeInput::AnimateClick(bool begin, engine::CanvasGroup& side) {
    if (touchSequence) {
        // A fade killed midway would leave its side partly lit, and that may not be the side about
        // to fade.
        touchSequence.Kill();
        if (storedAlpha) storedAlpha->alpha = 0;
    }
    if (hintCreated_) KillHintSequence();
    storedAlpha = side;
    // Set after KillHintSequence, which puts both sides to 0 and would wipe the starting alpha of
    // a fade-out.
    side.alpha = begin ? 0 : alphaOfIndicator;
    touchSequence =
        FadeGroup(side, begin ? alphaOfIndicator : 0, IndicatorAppearTime).SetEase(IndicatorEasing);
}

void SwipeInput::ShowControlHint() {
    if (hintCreated_) KillHintSequence();
    hintCreated_ = true;
    float h = hintFlashTime;
    // With h = 0.7 the right side rises until 0.7 and falls until 1.4 while the left rises; the
    // left then falls until 2.1 and the loop restarts.
    hintSequence = engine().Get<engine::TweenManager>().CreateSequence();
    if (RightSide) {
        hintSequence.Insert(0, FadeGroup(*RightSide, 1, h));
        hintSequence.Insert(h, FadeGroup(*RightSide, 0, h));
    }
    if (LeftSide) {
        hintSequence.Insert(h, FadeGroup(*LeftSide, 1, h));
        hintSequence.Insert(2 * h, FadeGroup(*LeftSide, 0, h));
    }
    hintSequence.SetLoops(-1);
}

void SwipeInput::KillHintSequence() {
    hintSequence.Kill();
    for (engine::CanvasGroup* side : {RightSide.get(), LeftSide.get()})
        if (side) side->alpha = 0;
    if (timer) timer->ResetTimer();
}

}  // namespace tandem
