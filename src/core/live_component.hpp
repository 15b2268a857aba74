#pragma once

#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "engine/subsystem.hpp"

namespace tandem {

// The one live component of type T that an engine serves at a time: the scene's dialogue box,
// notice and scene cover, the run's audio manager, the request runner. An engine subsystem
// found by type, so no component keeps a static instance of itself; the reference reads empty
// once the component is destroyed (with its scene, say).
template <class T>
class LiveComponent : public engine::Subsystem {
  public:
    explicit LiveComponent(engine::Engine& /*engine*/) {}

    T* get() const { return live_.get(); }
    // Makes `component` the live one, unless another is live already: false then.
    bool Claim(T& component) {
        if (T* live = live_.get(); live && live != &component) return false;
        live_ = &component;
        return true;
    }
    // Makes `component` the live one, whatever was live before.
    void Set(T* component) { live_ = component; }
    // Forgets `component` if it is the live one.
    void Release(const T& component) {
        if (live_.get() == &component) live_.reset();
    }

  private:
    engine::Ref<T> live_;
};

// The live T of `engine`, or null.
template <class T>
T* FindLive(engine::Engine& engine) {
    return engine.Get<LiveComponent<T>>().get();
}

}  // namespace tandem
