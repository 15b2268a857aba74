/*
 * Stretches a rectangle over its parent and shrinks it by the safe-area insets, converted from
 * pixels to canvas units. Since Apply runs again on each Update, size, position and child scale
 * are written only when they differ.
 */
#include "ui/safe_area_frame.hpp"

#include <algorithm>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

engine::ScreenInsets InsetsInCanvasUnits(const engine::ScreenInsets& pixels, float canvasScale) {
    // A scale of 0 or less gives no insets instead of a division by zero. At scale 1.5, 90 pixels
    // become 60 units.
    if (canvasScale <= 0) return {};
    float k = 1 / canvasScale;
    return {pixels.left * k, pixels.bottom * k, pixels.right * k, pixels.top * k};
}

float FitScale(engine::Vec2 size, engine::Vec2 room) {
    if (size.x <= 0 || size.y <= 0) return 1;
    return std::clamp(std::min(room.x / size.x, room.y / size.y), 0.0f, 1.0f);
}

void SafeAreaFrame::Apply() {
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    if (!rect || !canvas) return;
    engine::ScreenInsets insets =
        InsetsInCanvasUnits(engine().Get<engine::Input>().safeAreaInsets(), canvas->scaleFactor());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->pivot = {0.5f, 0.5f};
    // With the anchors at the parent's corners, sizeDelta is the difference from the parent's
    // size: insets of 40 below and 100 above give -140, and the centre moves by (40 - 100) / 2 =
    // -30.
    engine::Vec2 size{-(insets.left + insets.right), -(insets.bottom + insets.top)};
    engine::Vec2 position{(insets.left - insets.right) * 0.5f, (insets.bottom - insets.top) * 0.5f};
    if (!(rect->sizeDelta == size)) rect->sizeDelta = size;
    if (!(rect->anchoredPosition() == position)) rect->SetAnchoredPosition(position);
    engine::RectTransform* child = fitted.get();
    if (!child) return;
    // The size is negative here, so adding it removes the insets.
    engine::Vec2 room = canvas->canvasSize() + size;
    float scale = FitScale(child->size(), room);
    if (child->transform().localScale.x != scale || child->transform().localScale.y != scale)
        child->transform().localScale = {scale, scale, 1};
}

}  // namespace tandem
