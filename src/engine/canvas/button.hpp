#pragma once

#include "engine/canvas/selectable.hpp"
#include "engine/canvas/ui_event.hpp"

namespace engine {

// A pressable control. A click (pointer down and up over it) runs `onClick` when the button is
// interactable; otherwise the click is swallowed: it does not reach what lies behind.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    // Presses the button from code (keyboard, tests): runs onClick only when interactable.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
