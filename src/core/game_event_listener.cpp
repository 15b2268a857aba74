/*
 * Ties a response to an event: enabling enrols the listener, disabling takes it out, and a raise
 * in between invokes the response.
 */
#include "core/game_event_listener.hpp"

#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void GameEventListener::OnEnable() {
    if (!event) {
        engine::Log::Warning("GameEventListener on " + gameObject().name + " has no event");
        return;
    }
    event->RegisterListener(*this);
}

void GameEventListener::OnDisable() {
    // The removal goes to whatever `event` refers to now, so it must still be the one OnEnable
    // registered with.
    if (event) event->UnregisterListener(*this);
}

void GameEventListener::OnEventRaised() {
    response.Invoke();
}

void GameEventListener::DebugTest(const std::string& s) {
    const std::string eventName = event ? event->name() : std::string();
    engine::Log::Info(eventName + " to: " + s + ", " + gameObject().name);
}

}  // namespace tandem
