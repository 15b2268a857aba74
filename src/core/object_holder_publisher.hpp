#pragma once

#include "core/object_holder.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

// Publishes the scene object it is attached to in a ObjectHolder while it is enabled. Being
// disabled empties the holder unconditionally, even if another handler wrote into it since.
class ObjectHolderPublisher : public engine::Component {
  public:
    engine::Ref<ObjectHolder> holder;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tandem
