#pragma once

#include <functional>
#include <vector>

#include "engine/response.hpp"

namespace engine {

// What a button press or a toggle change runs: the authored callbacks (`authored`, set by the
// scene builder, the wiring of the scene) and the listeners added at run time. Invoke runs the
// authored callbacks first, then the run-time listeners, each in the order they were added;
// RemoveAllListeners removes only the run-time listeners, so the authored wiring survives it.
// Changes made while Invoke runs take effect from the next Invoke.
template <class... Args>
class UiEvent {
  public:
    using Callback = std::function<void(Args...)>;

    Response<Args...> authored;

    void AddListener(Callback callback) { listeners_.push_back(std::move(callback)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        Response<Args...> authoredNow = authored;
        std::vector<Callback> listenersNow = listeners_;
        authoredNow.Invoke(args...);
        for (auto& call : listenersNow) call(args...);
    }

  private:
    std::vector<Callback> listeners_;
};

}  // namespace engine
