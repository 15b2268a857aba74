#pragma once

#include "engine/asset.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

// Holds the current scene object of some role (the grid, a pawn). Empty when none is
// registered, and reads empty once the registered object is destroyed.
class ObjectHolder : public engine::Asset {
  public:
    engine::Ref<engine::SceneObject> held;
};

}  // namespace tandem
