#pragma once

#include <string_view>
#include <vector>

#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace tandem {

class GameEventListener;

// An event asset: raising it runs the response of every registered listener, synchronously,
// the most recently registered first. Listeners register themselves while they are enabled.
class GameEvent : public engine::Asset {
  public:
    static constexpr std::string_view kAlreadyRegistered = "Listener is already registered";
    static constexpr std::string_view kRaiseOutOfRange =
        "Listener index out of range while raising an event: listeners were removed during "
        "the raise";

    // In order of registration.
    std::vector<engine::Ref<GameEventListener>> listeners;

    // Walks the listeners from the last to the first, re-reading the list before every call, so
    // a response may register or unregister listeners (see the class notes in the .cpp).
    void Raise();
    // Appends the listener unless it is already registered (then logs a warning).
    void RegisterListener(GameEventListener& listener);
    // Removes the first occurrence; a listener that is not registered is ignored.
    void UnregisterListener(GameEventListener& listener);
};

// Raises `event` when it is set; an unset event is an optional one nobody listens to.
inline void RaiseIfSet(const engine::Ref<GameEvent>& event) {
    if (GameEvent* e = event.get()) e->Raise();
}

}  // namespace tandem
