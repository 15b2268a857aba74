#pragma once

#include "engine/canvas/button.hpp"
#include "engine/canvas/pointer_events.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

// Turns a page with a horizontal swipe: a drag that ends further sideways than up or down, by
// more than the drag threshold, presses the page's arrow on the right (finger moving left) or
// on the left (finger moving right). Pressing the arrow keeps everything an arrow does (its
// sound, its availability at the first and the last page) in one place.
class SwipePager : public engine::Component, public engine::IDragHandler {
  public:
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;

    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace tandem
