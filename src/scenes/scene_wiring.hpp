#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

// The pieces scene builders wire their objects with.

// Runs `call` whenever `event` is raised, for as long as `host` is enabled.
inline void Listen(engine::SceneObject& host, const engine::Ref<GameEvent>& event,
                   std::function<void()> call) {
    auto& listener = host.AddComponent<GameEventListener>();
    listener.event = event;
    listener.response.Add(std::move(call));
}

// Runs `call` on `target` whenever `event` is raised, while the target lives.
template <class T, class F>
void Call(engine::SceneObject& host, const engine::Ref<GameEvent>& event, engine::Ref<T> target,
          F call) {
    Listen(host, event, [target, call] {
        if (target) call(*target);
    });
}

// The run's asset of that name, made the first time it is asked for (scenes are built again on
// every load, assets live for the whole run).
template <class T>
T& FindOrCreate(engine::Engine& e, std::string_view name) {
    if (T* found = e.assets().Find<T>(name)) return *found;
    return e.assets().Create<T>(std::string(name));
}

}  // namespace tandem
