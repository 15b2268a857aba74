#pragma once

#include "engine/asset.hpp"
#include "engine/math/vector.hpp"

namespace tandem {

// A shared 2-D vector: one component publishes it, others read it.
class Vector2Value : public engine::Asset {
  public:
    engine::Vec2 value{0, 0};
};

}  // namespace tandem
