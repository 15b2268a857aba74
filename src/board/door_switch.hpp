#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {
class SceneObject;
}

namespace tandem {

class DoorsList;

// A switch: the first press opens every door on the board; later presses do nothing until the
// switch is reset.
class DoorSwitch : public engine::Component {
  public:
    // The same shared list as the doors'.
    engine::Ref<DoorsList> doorsList;
    // The moving part; its renderer's material glows until the switch is pressed.
    engine::Ref<engine::SceneObject> switchObject;
    // Seconds of the press animation.
    float animationTime = 0;
    // Height the moving part goes to when pressed.
    float localYWhenPressed = 0.5f;

    bool IsOn() const { return isOn_; }
    // Opens every listed door, in list order, and animates the press; once.
    void SwitchPressed();
    // The moving part glows ("_EMISSION" on its own material) or stops glowing.
    void SwitchEmission(bool active);
    // Unpressed again: the moving part back at its local origin, a running press stopped.
    void ResetSwitch();
    // Looks pressed (the press animation, then no glow) or unpressed and glowing, without
    // opening or closing any door: for a board put back into an earlier position.
    void ShowPressed(bool pressed);

  protected:
    void Start() override;

  private:
    void AnimatePress();

    bool isOn_ = false;
    engine::TweenHandle pressTween_;
};

}  // namespace tandem
