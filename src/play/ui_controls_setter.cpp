/*
 * Keeps one touch scheme active and passes the ready state to it and to the keyboard scheme.
 * SelectScheme stores the chosen object's input component in active_, and Apply reaches both
 * schemes through PlayerReady. StartControls applies off, while ControlsUpdated reapplies
 * lastReady_.
 */
#include "play/ui_controls_setter.hpp"

#include "core/s_int.hpp"
#include "engine/scene_object.hpp"
#include "play/pc_input.hpp"

namespace tandem {

namespace {

// The scheme component on `object`, or null.
engine::Component* SchemeOn(engine::SceneObject* object) {
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (dynamic_cast<IPlayerInput*>(c.get())) return c.get();
    return nullptr;
}

}  // namespace

void UI_ControlsSetter::Start() {
    StartControls();
}

IPlayerInput* UI_ControlsSetter::activeInput() const {
    return dynamic_cast<IPlayerInput*>(active_.get());
}

void UI_ControlsSetter::SelectScheme() {
    // Without an input type the value 2 falls through to the four-key box.
    int type = inputType ? inputType->value : 2;
    engine::SceneObject* chosen = type == 1   ? SwipeInput.get()
                                  : type == 0 ? ButtonInput.get()
                                              : FourKeysInput.get();
    if (chosen) chosen->SetActive(true);
    for (engine::SceneObject* other : {ButtonInput.get(), SwipeInput.get(), FourKeysInput.get()})
        if (other && other != chosen) other->SetActive(false);
    active_ = SchemeOn(chosen);
}

void UI_ControlsSetter::Apply(bool ready) {
    if (IPlayerInput* input = activeInput()) input->PlayerReady(ready);
    if (PCInput* keyboard = keyboardInput.get()) keyboard->PlayerReady(ready);
}

void UI_ControlsSetter::StartControls() {
    SelectScheme();
    lastReady_ = false;
    Apply(false);
}

void UI_ControlsSetter::ControlsUpdated() {
    SelectScheme();
    ActivateControls(lastReady_);
}

void UI_ControlsSetter::ActivateControls(bool ready) {
    // StartControls clears lastReady_, so it must run before the new value is stored.
    if (!activeInput()) StartControls();
    lastReady_ = ready;
    // lastReady_ keeps the raw signal even when winLevel masks it; clearing the lock alone does
    // not switch input on.
    Apply(ready && !winLevel);
}

}  // namespace tandem
