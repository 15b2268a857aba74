#pragma once

#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"
#include "play/i_player_input.hpp"

namespace tandem {

class GameEvent;
class Timer;

// The swipe scheme: a vertical swipe on the right half of the screen turns the red pawn (up:
// forward), on the left half the blue pawn. The side a touch began on lights up once the touch
// has travelled the threshold; a touch released before that moves nothing. With more than one
// finger on the screen nothing counts. After a while without a swipe both sides flash in turn
// (the control hint) until the next touch: on each side in turn its half lights up, and its
// gesture, when it has one, fades in: a finger that swipes up along the side's arrow and back
// down.
//
// Tracking: idle -> pressed (touch began) -> showing side (threshold passed) -> idle on release;
// a request is raised only from showing side. A new touch starts from idle whatever happened
// before; a cancelled touch, or a second finger joining, ends the gesture without a move.
class SwipeInput : public engine::Component, public IPlayerInput {
  public:
    // Per cent of the screen height a touch must travel vertically to count as a swipe.
    float verticalThreshold = 2;
    engine::Ref<GameEvent> redForward;
    engine::Ref<GameEvent> redBackward;
    engine::Ref<GameEvent> blueForward;
    engine::Ref<GameEvent> blueBackward;
    engine::Ref<engine::CanvasGroup> rightSide;
    engine::Ref<engine::CanvasGroup> leftSide;
    // The gesture of each side (its arrow and finger, hidden outside the hint) and the finger
    // that moves on it, `fingerTravel` units above and below its resting place.
    struct Gesture {
        engine::Ref<engine::CanvasGroup> group;
        engine::Ref<engine::RectTransform> finger;
    };
    Gesture rightGesture, leftGesture;
    float fingerTravel = 120;
    float alphaOfIndicator = 0.8f;
    float indicatorAppearTime = 0.8f;
    engine::Ease indicatorEasing = engine::Ease::InExpo;
    engine::Ref<Timer> timer;
    float timeBeforeHint = 10;
    float hintFlashTime = 0.7f;

    void PlayerReady(bool ready) override;
    // The three phases of a touch, in screen pixels (origin bottom left).
    void PressStart(engine::Vec2 position);
    void PressDown(engine::Vec2 position);
    void PressRelease(engine::Vec2 position);
    void AnimateSide(bool doMove);
    void CalculateSwipe();
    void AnimateClick(bool begin, engine::CanvasGroup& side);
    void ShowControlHint() override;
    void KillHintSequence();

    bool canMoveNow() const { return canMove_; }
    int thresholdInPixels() const { return verticalThresholdInPixels_; }
    float middle() const { return middleOfScreen_; }
    bool tracking() const { return pressStarted_; }
    bool hintShowing() const { return hintSequence_.IsActive(); }

  protected:
    void Start() override;
    void Update() override;
    // A scheme switched away from leaves nothing behind: input off, the followed touch
    // forgotten, no indicator or hint showing, no idle count.
    void OnDisable() override;

  private:
    // Screen size, middle and threshold from the current window size.
    void MeasureScreen();
    // One side's part of the hint, from `at` seconds into the loop.
    void AddSideHint(float at, engine::CanvasGroup* side, const Gesture& gesture);
    // Ends the followed touch without a move.
    void CancelPress();

    int screenHeight_ = 0;
    int verticalThresholdInPixels_ = 0;
    bool canMove_ = false;
    engine::Vec2 touchBegin_;
    engine::Vec2 touchEnd_;
    float screenWidth_ = 0;
    float middleOfScreen_ = 0;
    bool pressStarted_ = false;
    bool showingSide_ = false;
    engine::TweenHandle touchSequence_;
    engine::Ref<engine::CanvasGroup> storedAlpha_;
    engine::SequenceHandle hintSequence_;
    bool hintCreated_ = false;
};

}  // namespace tandem
