/*
 * Chooses the active touch scheme and passes it, together with the keyboard, a single on or off
 * signal. The last ready signal is stored apart from the win and hold locks, which are applied
 * only when the signal is passed on. Changing the scheme therefore sends the stored state through
 * the same checks.
 */
#include "play/controls_setter.hpp"

#include "core/int_value.hpp"
#include "engine/scene_object.hpp"
#include "play/pc_input.hpp"

namespace tandem {

namespace {

// The scheme component on `object`, or null.
engine::Component* SchemeOn(engine::SceneObject* object) {
    if (!object) return nullptr;
    // The first component that implements IPlayerInput counts as the object's scheme.
    for (const auto& c : object->components())
        if (dynamic_cast<IPlayerInput*>(c.get())) return c.get();
    return nullptr;
}

}  // namespace

void ControlsSetter::Start() {
    StartControls();
}

IPlayerInput* ControlsSetter::activeInput() const {
    return dynamic_cast<IPlayerInput*>(active_.get());
}

void ControlsSetter::SelectScheme() {
    // Without an input type the four-key box is used, as for any value other than 0 and 1.
    int type = inputType ? inputType->value : 2;
    engine::SceneObject* chosen = type == 1   ? swipeInput.get()
                                  : type == 0 ? buttonInput.get()
                                              : fourKeysInput.get();
    engine::Component* scheme = SchemeOn(chosen);
    // The chosen scheme is already running, so its object is left untouched.
    if (scheme && scheme == active_.get() && chosen->activeSelf()) return;
    if (chosen) chosen->SetActive(true);
    for (engine::SceneObject* other : {buttonInput.get(), swipeInput.get(), fourKeysInput.get()})
        if (other && other != chosen) other->SetActive(false);
    active_ = SchemeOn(chosen);
}

void ControlsSetter::Apply(bool ready) {
    if (IPlayerInput* input = activeInput()) input->PlayerReady(ready);
    if (PCInput* keyboard = keyboardInput.get()) keyboard->PlayerReady(ready);
}

void ControlsSetter::StartControls() {
    SelectScheme();
    lastReady_ = false;
    Apply(false);
}

void ControlsSetter::ControlsUpdated() {
    SelectScheme();
    ActivateControls(lastReady_);
}

void ControlsSetter::ActivateControls(bool ready) {
    // Must precede the assignment of lastReady_, because StartControls sets it to false.
    if (!activeInput()) StartControls();
    moving_ = false;
    lastReady_ = ready;
    // While held, ready = true stores true but passes on false; Hold(false) can then switch input
    // on from the stored value.
    Apply(ready && !winLevel_ && !held_);
}

void ControlsSetter::ShowControlHint() {
    if (IPlayerInput* input = activeInput()) input->ShowControlHint();
}

int ControlsSetter::scheme() const {
    int type = inputType ? inputType->value : 2;
    return type == 0 || type == 1 ? type : 2;
}

void ControlsSetter::Hold(bool held) {
    held_ = held;
    Apply(lastReady_ && !winLevel_ && !held_);
}

}  // namespace tandem
