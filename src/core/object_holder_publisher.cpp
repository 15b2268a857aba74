/*
 * Puts the component's scene object into the shared holder on enabling and empties it on
 * disabling; with no holder set, enabling only logs a warning.
 */
#include "core/object_holder_publisher.hpp"

#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void ObjectHolderPublisher::OnEnable() {
    if (!holder) {
        engine::Log::Warning("RealtimeObjectHandler on " + gameObject().name +
                             " has no RealtimeObject to register into");
        return;
    }
    holder->held = &gameObject();
}

void ObjectHolderPublisher::OnDisable() {
    if (holder) holder->held.reset();
}

}  // namespace tandem
