/*
 * Gives graphics their rectangle and final colour, and accepts every hit point by default.
 */
#include "engine/canvas/graphic.hpp"

#include "engine/canvas/rect_transform.hpp"
#include "engine/scene_object.hpp"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    return RequireRectTransform(gameObject());
}

Color Graphic::FinalColor(float groupAlpha) const {
    Color c = Modulate(color, stateTint_);
    // Alphas multiply: 0.5 shown in a group at 0.5 leaves a quarter.
    c.a *= shownAlpha_ * groupAlpha;
    return c;
}

bool Graphic::IsRaycastLocationValid(Vec2, const Rect&) const {
    return true;
}

void Graphic::Awake() {
    RequireRectTransform(gameObject());
}

}  // namespace engine
