#include "ui/press_and_hold.hpp"

#include "engine/engine.hpp"

namespace tandem {

bool PressAndHold::TakeClick() {
    const bool click = !held_;
    held_ = false;
    return click;
}

void PressAndHold::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    pressed_ = true;
    held_ = false;
    heldFor_ = 0;
    nextHold_ = holdSeconds;
}

void PressAndHold::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    pressed_ = false;
}

void PressAndHold::Update() {
    if (!pressed_) return;
    // Real seconds: holding means the same whatever the game's time scale.
    heldFor_ += engine().time().unscaledDeltaTime();
    if (heldFor_ < nextHold_) return;
    held_ = true;
    nextHold_ += repeatSeconds;
    onHold.Invoke();
}

void PressAndHold::OnDisable() {
    pressed_ = false;
    held_ = false;
}

}  // namespace tandem
