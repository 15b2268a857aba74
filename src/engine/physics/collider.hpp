#pragma once

#include "engine/component.hpp"
#include "engine/physics/bounds.hpp"

namespace engine {

// A shape that takes part in the trigger pass of Physics while it is enabled and its object is
// active. A trigger collider reports other colliders that overlap it: each component of both
// objects gets OnTriggerEnter(the other collider) when an overlap begins and OnTriggerExit when
// it ends (other.gameObject().tag tells who it was). Two plain (non-trigger) colliders report
// nothing to each other; there is no collision response.
//
// Disabling a collider, or deactivating or destroying its object, ends its overlaps at once:
// OnTriggerExit is sent right then (once) to the objects it was overlapping that are still
// active, not to its own object when that is leaving the scene. Enabling a collider inside a
// trigger reports the enter at the next pass.
class Collider : public Component {
  public:
    bool isTrigger = false;

    // The scene-space box that the pass tests (the transformed shape's bounding box).
    virtual Bounds WorldBounds() const = 0;
    // The shape's own numbers in local space; the pass works the bounds out again when they or
    // the transform chain change, and keeps them otherwise.
    struct ShapeKey {
        float values[6] = {};
        friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
    };
    virtual ShapeKey Shape() const { return {}; }

  protected:
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
