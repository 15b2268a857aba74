/*
 * Late in each frame, copies the toggle's state into the off knob and the track, so no change
 * needs a listener.
 */
#include "scenes/menu/switch_look.hpp"

#include "engine/scene_object.hpp"
#include "ui/screens/screen_common.hpp"

namespace tandem {

void SwitchLook::LateUpdate() {
    if (!toggle) return;
    bool on = toggle->isOn();
    if (offKnob) SetShown(&offKnob->gameObject(), !on);
    if (track) track->color = on ? engine::Color::White() : engine::Color(0.5f, 0.5f, 0.55f, 1);
}

}  // namespace tandem
