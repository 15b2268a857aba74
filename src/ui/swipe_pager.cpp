#include "ui/swipe_pager.hpp"

#include <cmath>

#include "engine/canvas/event_system.hpp"
#include "engine/engine.hpp"

namespace tandem {

void SwipePager::OnEndDrag(engine::PointerEventData& eventData) {
    engine::Vec2 travel = eventData.position - eventData.pressPosition;
    if (std::abs(travel.x) <= std::abs(travel.y)) return;
    if (std::abs(travel.x) <= engine().Get<engine::EventSystem>().dragThreshold()) return;
    engine::Button* a = previousButton.get();
    engine::Button* b = nextButton.get();
    if (!a || !b) return;
    // A finger moving left brings in what lies to the right: the arrow on the right side, which
    // is the next arrow, or the previous one when the page is mirrored for right-to-left.
    bool nextOnRight = b->transform().position().x >= a->transform().position().x;
    bool pressRight = travel.x < 0;
    (pressRight == nextOnRight ? b : a)->Press();
}

}  // namespace tandem
