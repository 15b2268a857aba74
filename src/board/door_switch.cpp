/*
 * Opens the listed doors on a press and shows the switch as pressed or glowing. isOn_ carries the
 * state: the rules get it to decide whether a press counts, ShowPressed compares against it, and
 * ResetSwitch clears it. The glow goes out only when the press tween completes.
 */
#include "board/door_switch.hpp"

#include <vector>

#include "board/door.hpp"
#include "board/doors_list.hpp"
#include "board/move_rules.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace tandem {

void DoorSwitch::Start() {
    ResetSwitch();
}

void DoorSwitch::SwitchPressed() {
    if (!PressOpensDoors(CellRole::Switch, isOn_)) return;
    if (DoorsList* list = doorsList.get()) {
        // A door that leaves at once drops out of the list while we walk it.
        std::vector<engine::Ref<Door>> doors = list->items;
        for (const auto& door : doors)
            if (door) door->Open();
    }
    AnimatePress();
    isOn_ = true;
}

void DoorSwitch::AnimatePress() {
    engine::SceneObject* part = switchObject.get();
    if (!part) return;
    engine::Ref<DoorSwitch> self(this);
    // Stops an earlier press first, so that two tweens never move the part at once.
    pressTween_.Kill();
    pressTween_ = engine::TweenPositionY(part->transform(), localYWhenPressed, animationTime)
                      .OnComplete([self] {
                          if (self) self->SwitchEmission(false);
                      });
}

void DoorSwitch::ShowPressed(bool pressed) {
    // Already in the asked state, so a running press is not restarted.
    if (pressed == isOn_) return;
    if (!pressed) {
        // ResetSwitch does not touch the glow, so it is lit separately here.
        ResetSwitch();
        SwitchEmission(true);
        return;
    }
    AnimatePress();
    isOn_ = true;
}

void DoorSwitch::SwitchEmission(bool active) {
    engine::SceneObject* part = switchObject.get();
    // The moving part's renderer may sit on the part itself or on a model below it.
    auto* renderer = part ? part->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
    if (renderer) {
        engine::Material& material = renderer->material();
        if (active)
            material.EnableKeyword(engine::kEmissionKeyword);
        else
            material.DisableKeyword(engine::kEmissionKeyword);
    }
    // Runs on every call, even when no renderer was found.
    engine().Get<engine::RenderSettings>().UpdateEnvironmentLighting();
}

void DoorSwitch::ResetSwitch() {
    // The tween is stopped before the part is moved back, or it would carry the part off again.
    pressTween_.Kill();
    if (engine::SceneObject* part = switchObject.get())
        part->transform().localPosition = engine::Vec3::Zero();
    isOn_ = false;
}

}  // namespace tandem
