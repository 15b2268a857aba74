/*
 * Filters trigger contacts by tag, on entering and on leaving alike, and hands each match to one
 * shared step with that side's event and responses.
 */
#include "board/trigger_shoot_event.hpp"

#include "core/game_event.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void TriggerShootEvent::OnTriggerEnter(engine::Collider& other) {
    if (Counts(other.gameObject())) Fire(onEnterEvent.get(), enterFunctions);
}

void TriggerShootEvent::OnTriggerExit(engine::Collider& other) {
    if (Counts(other.gameObject())) Fire(onExitEvent.get(), exitFunctions);
}

bool TriggerShootEvent::Counts(const engine::SceneObject& object) const {
    for (const std::string& tag : tagToCheck)
        if (object.tag == tag) return true;
    return false;
}

void TriggerShootEvent::Fire(GameEvent* event, const engine::Response<>& functions) {
    if (event) event->Raise();
    // Invoked even without an event, so a cell can rely on responses alone.
    functions.Invoke();
}

}  // namespace tandem
