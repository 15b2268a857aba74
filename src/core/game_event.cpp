#include "core/game_event.hpp"

#include <algorithm>

#include "core/game_event_listener.hpp"
#include "engine/log.hpp"

namespace tandem {

// The walk goes by index from the end and reads the list anew at every position:
// - a listener registered during the raise lands beyond the walk and waits for the next raise;
// - a listener that unregisters itself does not disturb the ones before it;
// - removing a listener below the walk shifts the rest down, so the one just notified moves
//   into the next position and is notified again. If removals push the position past the end,
//   the raise stops with an error and the listeners not yet reached are skipped.
void GameEvent::Raise() {
    for (int i = static_cast<int>(listeners.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(listeners.size())) {
            engine::Log::Error(kRaiseOutOfRange);
            return;
        }
        // Take the listener out of the list first: its response may reallocate the list.
        GameEventListener* listener = listeners[static_cast<size_t>(i)].get();
        if (listener) listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(GameEventListener& listener) {
    if (std::find(listeners.begin(), listeners.end(), &listener) != listeners.end()) {
        engine::Log::Warning(kAlreadyRegistered);
        return;
    }
    listeners.emplace_back(&listener);
}

void GameEvent::UnregisterListener(GameEventListener& listener) {
    auto it = std::find(listeners.begin(), listeners.end(), &listener);
    if (it != listeners.end()) listeners.erase(it);
}

}  // namespace tandem
