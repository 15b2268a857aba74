/*
 * Checks the canvas width every frame and moves the lower bars only when the layout has to change.
 * LateUpdate makes that decision and Place carries it out from the heights it recorded on its
 * first call.
 */
#include "scenes/editor/editor_layout.hpp"

#include <algorithm>

#include "engine/canvas/rect_transform.hpp"

namespace tandem {

void EditorLayout::LateUpdate() {
    engine::RectTransform* first = lowerBars.empty() ? nullptr : lowerBars.front().get();
    engine::RectTransform* canvas = first ? first->parentRect() : nullptr;
    if (!canvas) return;
    const engine::Vec2 size = canvas->size();
    const bool beside = size.x >= sideFrom;
    // At the foot the positions don't depend on the canvas size, so a resize matters only to the
    // side column.
    if (placed_ && beside == beside_ && (!beside || size == placedIn_)) return;
    Place(beside, size);
}

void EditorLayout::Place(bool beside, engine::Vec2 canvas) {
    // Read once, before the first move: reading again later would take a raised position as the
    // foot.
    if (footY_.empty())
        for (auto& ref : lowerBars) footY_.push_back(ref ? ref->anchoredPosition().y : 0);
    placed_ = true;
    beside_ = beside;
    placedIn_ = canvas;
    // Beside the board the column stands halfway up the screen.
    float top = 0, bottom = canvas.y;
    for (size_t i = 0; i < lowerBars.size(); ++i) {
        if (engine::RectTransform* bar = lowerBars[i].get()) {
            top = std::max(top, footY_[i] + bar->sizeDelta.y);
            bottom = std::min(bottom, footY_[i]);
        }
    }
    // With a canvas 1080 high and bars spanning 24 to 600, the raise is (1080 - 600 - 24) / 2 =
    // 228, which leaves 252 free above and below.
    const float raise = beside ? std::max(0.0f, (canvas.y - top - bottom) / 2) : 0;
    const float side = rightToLeft ? 0.0f : 1.0f;
    const engine::Vec2 anchor{beside ? side : 0.5f, 0};
    const float x = !beside ? 0 : rightToLeft ? sideInset : -sideInset;
    for (size_t i = 0; i < lowerBars.size(); ++i) {
        engine::RectTransform* bar = lowerBars[i].get();
        if (!bar) continue;
        bar->SetAnchors(anchor, anchor);
        bar->SetAnchoredPosition({x, footY_[i] + raise});
    }
}

}  // namespace tandem
