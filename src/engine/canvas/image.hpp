#pragma once

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/sprite.hpp"

namespace engine {

// A picture stretched over its rectangle and tinted by its colour. Without a sprite it is a
// plain rectangle of its colour.
//
// alphaHitTestMinimumThreshold: pointer hits on parts of the sprite whose alpha is below it pass
// through to what lies behind (0, the default, disables the test: the whole rectangle is hit).
// Needs the sprite's pixels; a sprite without pixels counts as opaque.
class Image : public Graphic {
  public:
    Ref<Sprite> sprite;
    float alphaHitTestMinimumThreshold = 0;

    // The sprite's pixel size, or zero without a sprite (layout groups use it).
    Vec2 preferredSize() const;
    bool IsRaycastLocationValid(Vec2 local, const Rect& rect) const override;
};

}  // namespace engine
