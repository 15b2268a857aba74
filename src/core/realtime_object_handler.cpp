/*
 * Writes the component's scene object into the shared holder on enable and clears the holder on
 * disable.
 */
#include "core/realtime_object_handler.hpp"

#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void RealtimeObjectHandler::OnEnable() {
    if (!realtimeObjectReference) {
        engine::Log::Warning("RealtimeObjectHandler on " + gameObject().name +
                             " has no RealtimeObject to register into");
        return;
    }
    // Replaces any object already held, so the last handler enabled wins.
    realtimeObjectReference->thisObject = &gameObject();
}

void RealtimeObjectHandler::OnDisable() {
    if (realtimeObjectReference) realtimeObjectReference->thisObject.reset();
}

}  // namespace tandem
