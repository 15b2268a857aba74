#pragma once

#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"
#include "play/i_player_input.hpp"

namespace tandem {

class GameEvent;
class Timer;

// The tap scheme: on-screen buttons that stay invisible until touched. A tapped button flashes
// into view and fades while a circle tinted with its colour grows over it; after a while without
// a tap the buttons light up one after another (the control hint) until the next tap, and
// hintWords (what each button does) shows meanwhile.
//
// Each button carries a canvas group (alpha 0 at rest) and an image whose colour tints the
// circle; its press is wired to AnimateClick with itself and to RightPawnMove (red pawn) or
// LeftPawnMove (blue pawn) with its direction.
class ClickInput : public engine::Component, public IPlayerInput {
  public:
    engine::Ref<GameEvent> redForward;
    engine::Ref<GameEvent> redBackward;
    engine::Ref<GameEvent> blueForward;
    engine::Ref<GameEvent> blueBackward;
    engine::Ref<engine::RectTransform> touchCircle;
    float circleAnimationTime = 0.5f;
    engine::Ease circleEasing = engine::Ease::InExpo;
    float buttonAppearTime = 0.8f;
    engine::Ease buttonEasing = engine::Ease::InExpo;
    // Counts idle time; the component's own Timer when not set.
    engine::Ref<Timer> timer;
    float timeBeforeHint = 10;
    float hintFlashTime = 0.7f;
    // Shown while the control hint runs.
    engine::Ref<engine::SceneObject> hintWords;

    void PlayerReady(bool ready) override;
    void RightPawnMove(bool forward);
    void LeftPawnMove(bool forward);
    // The tap animation on `button` (a control button's rectangle).
    void AnimateClick(engine::RectTransform& button);
    void ShowControlHint() override;
    void KillHintSequence();

    bool canMoveNow() const { return canMove_; }
    const std::vector<engine::Ref<engine::Button>>& buttons() const { return controlButtons_; }
    bool hintShowing() const { return hintSequence_.IsActive(); }

  protected:
    void Start() override;
    // A scheme switched away from leaves nothing behind: input off, no tap animation, no hint,
    // no idle count, every button invisible.
    void OnDisable() override;

  private:
    static engine::CanvasGroup* GroupOf(const engine::Ref<engine::Button>& button);
    void Raise(const engine::Ref<GameEvent>& event) const;

    std::vector<engine::Ref<engine::Button>> controlButtons_;
    bool canMove_ = false;
    engine::Ref<engine::Image> circleImage_;
    engine::SequenceHandle touchSequence_;
    engine::Vec3 originalCircleScale_{1, 1, 1};
    engine::Ref<engine::CanvasGroup> storedAlpha_;
    engine::SequenceHandle hintSequence_;
    bool hintCreated_ = false;
};

}  // namespace tandem
