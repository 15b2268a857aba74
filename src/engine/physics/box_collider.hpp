#pragma once

#include "engine/math/vector.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

// A box in the object's local space: `center` and `size` are scaled, turned and moved by the
// transform. The pass tests the box's scene-space bounding box (exact for boxes that are not
// turned off the axes).
class BoxCollider : public Collider {
  public:
    Vec3 center;
    Vec3 size = Vec3::One();

    Bounds WorldBounds() const override;
    ShapeKey Shape() const override {
        return {{center.x, center.y, center.z, size.x, size.y, size.z}};
    }
};

}  // namespace engine
