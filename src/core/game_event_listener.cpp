/*
 * Ties membership in the event's listener list to the enabled state; the event's Raise then calls
 * OnEventRaised, which invokes Response.
 */
#include "core/game_event_listener.hpp"

#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void GameEventListener::OnEnable() {
    if (!Event) {
        engine::Log::Warning("GameEventListener on " + gameObject().name + " has no event");
        return;
    }
    Event->RegisterListener(*this);
}

void GameEventListener::OnDisable() {
    // Removes from the event set now, so Event must stay the same while enabled.
    if (Event) Event->UnregisterListener(*this);
}

void GameEventListener::OnEventRaised() {
    Response.Invoke();
}

void GameEventListener::DebugTest(const std::string& s) {
    const std::string eventName = Event ? Event->name() : std::string();
    engine::Log::Info(eventName + " to: " + s + ", " + gameObject().name);
}

}  // namespace tandem
