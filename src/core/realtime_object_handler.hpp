#pragma once

#include "core/realtime_object.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

// Publishes the scene object it is attached to in a RealtimeObject while it is enabled. Being
// disabled empties the holder unconditionally, even if another handler wrote into it since.
class RealtimeObjectHandler : public engine::Component {
  public:
    engine::Ref<RealtimeObject> realtimeObjectReference;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tandem
