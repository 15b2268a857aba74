/*
 * Boxes a scaled and turned shape by sending its eight corners through the transform and growing
 * scene-space bounds around the results.
 */
#include "engine/physics/box_collider.hpp"

#include "engine/transform.hpp"

namespace engine {

Bounds BoxCollider::WorldBounds() const {
    Vec3 h = size * 0.5f;
    const Transform& t = transform();
    Vec3 first = t.TransformPoint(center - h);
    Bounds b{first, first};
    // Corner 0 already seeded the bounds; bits pick the signs, so corner 5 is (+x, -y, +z).
    for (int corner = 1; corner < 8; ++corner) {
        Vec3 local{corner & 1 ? h.x : -h.x, corner & 2 ? h.y : -h.y, corner & 4 ? h.z : -h.z};
        b.Encapsulate(t.TransformPoint(center + local));
    }
    return b;
}

}  // namespace engine
