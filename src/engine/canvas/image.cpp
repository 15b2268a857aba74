/*
 * Reports an image's natural size and lets pointer hits through where its sprite is too
 * transparent.
 */
#include "engine/canvas/image.hpp"

#include "engine/canvas/rect_transform.hpp"

namespace engine {

Vec2 Image::preferredSize() const {
    Sprite* s = sprite.get();
    return s ? Vec2{float(s->width), float(s->height)} : Vec2{};
}

bool Image::IsRaycastLocationValid(Vec2 local, const Rect& rect) const {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    Sprite* s = sprite.get();
    if (!s || !s->hasPixels() || rect.width <= 0 || rect.height <= 0) return true;
    // Maps the rectangle to 0..1: local.x = 0 with rect.x = -50 and width 100 gives 0.5.
    float u = (local.x - rect.x) / rect.width;
    float v = (local.y - rect.y) / rect.height;
    return s->AlphaAt(u, v) >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
