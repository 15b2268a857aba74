/*
 * Forwards a component's state changes and routine calls through its object to the engine, which
 * runs the callbacks and the routine scheduler.
 */
#include "engine/component.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy() && !object_->constructing_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The flag is already stored, so a change made before Awake or on an inactive object brings no
    // callback now; Awaken reads enabled_ once the object is active and enables the component only
    // if it is true.
    if (!awoken_ || pendingDestroy_ || !object_->activeInHierarchy()) return;
    if (enabled)
        engine().EnableComponent(*this);
    else
        engine().DisableComponent(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!object_->activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the object '" + object_->name +
                     "' is inactive");
        return 0;
    }
    return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    engine().routines().Stop(id);
}
void Component::StopAllRoutines() {
    engine().routines().StopAllOf(*this);
}

}  // namespace engine
