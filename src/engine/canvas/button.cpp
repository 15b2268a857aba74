/*
 * Routes pointer clicks through Press, so both share one interactable check.
 */
#include "engine/canvas/button.hpp"

namespace engine {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine
