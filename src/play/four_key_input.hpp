#pragma once

#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/component.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/touch.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "play/i_player_input.hpp"

namespace tandem {

class GameEvent;
class Vector2Value;

// The four-key scheme: a box of four buttons (red forward and backward on the right, blue on the
// left) that the player may drag anywhere with one finger, at any time. A drag starts on the
// box's handle (anywhere on the screen when there is none) and the box keeps its offset to the
// finger; a drag longer than boxMoveThreshold presses no button. A reset button, shown while
// the box is more than boxMoveThreshold pixels from home on either axis, puts it back.
//
// The buttons show turn arrows, or the keyboard's letters for them once the last input came
// from the keyboard: a player on a touch screen, the mouse or a gamepad has no E, D, Q and A.
//
// The dragged place outlives the scene: on every release the box's offset from home (canvas
// units, so it survives a window resize) goes into savedPosition and SaveOptions is raised; a
// new scene puts the box back at that offset from its authored home. (0, 0) is home.
class FourKeyInput : public engine::Component, public IPlayerInput {
  public:
    std::vector<engine::Ref<engine::Button>> fourButtons;
    engine::Ref<engine::Button> resetPositionButton;
    engine::Ref<engine::RectTransform> boxTransform;
    // Where a drag of the box starts; none: anywhere.
    engine::Ref<engine::RectTransform> dragHandle;
    // The buttons' two faces: the keys' letters and the turn arrows, one of them shown.
    std::vector<engine::Ref<engine::SceneObject>> keyLetters;
    std::vector<engine::Ref<engine::SceneObject>> turnArrows;
    float boxMoveThreshold = 10;
    float shakeDuration = 1;
    float shakeStrength = 1;
    engine::Ref<GameEvent> redForward;
    engine::Ref<GameEvent> redBackward;
    engine::Ref<GameEvent> blueForward;
    engine::Ref<GameEvent> blueBackward;
    // The box's offset from home, kept with the options; SaveOptions asks for them to be stored.
    engine::Ref<Vector2Value> savedPosition;
    engine::Ref<GameEvent> saveOptions;

    void PlayerReady(bool ready) override;
    void ButtonsActivate(bool active);
    // A drag, in screen pixels (origin bottom left).
    void PressStart(engine::Vec2 position);
    void PressHold(engine::Vec2 position);
    void PressRelease();
    void CheckPositionOfBox();
    void ResetBoxPosition();
    void ShakeButton(engine::Button& button);
    // Shows the letters after keyboard input, the arrows after anything else (or nothing yet).
    void ShowFaceFor(engine::InputDevice device);
    bool showsLetters() const { return showsLetters_; }
    // Every button of the box shakes once: here are the keys.
    void ShowControlHint() override;
    void RightPawnMove(bool forward);
    void LeftPawnMove(bool forward);

    bool canMoveNow() const { return canMove_; }
    engine::Vec2 homePosition() const { return boxOriginalPosition_; }
    engine::Vec2 BoxPosition() const;

  protected:
    void Start() override;
    void Update() override;
    // A scheme switched away from leaves nothing behind: input off, a drag in progress ended,
    // every button still and at its place.
    void OnDisable() override;

  private:
    void SetBoxPosition(engine::Vec2 position);
    void SetFace(bool letters);
    void SaveOffset();
    void Raise(const engine::Ref<GameEvent>& event) const;

    // One button's place at rest and its running shake.
    struct ButtonHome {
        engine::Ref<engine::Button> button;
        engine::Vec3 localPosition;
        engine::TweenHandle shake;
    };

    bool canMove_ = false;
    engine::Vec2 boxOriginalPosition_;
    engine::Vec2 boxOriginalAnchored_;
    engine::Touch touch_;
    engine::Vec2 pressOffset_;
    engine::Vec2 dragStart_;
    bool pressed_ = false;
    bool showsLetters_ = false;
    std::vector<ButtonHome> homes_;
};

}  // namespace tandem
