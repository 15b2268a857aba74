#pragma once

#include "engine/canvas/pointer_events.hpp"
#include "engine/component.hpp"
#include "engine/response.hpp"

namespace tandem {

// A button's second meaning when it is held down: after holdSeconds of one press `onHold` runs,
// then again every repeatSeconds while the press lasts (the undo button redoes when held). A
// press that held tells the button's click to do nothing: the click asks TakeClick first.
class PressAndHold : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
  public:
    float holdSeconds = 0.5f;
    float repeatSeconds = 0.35f;
    engine::Response<> onHold;

    // True when the press that just ended was a plain click, not a hold (asked once per click).
    bool TakeClick();
    bool pressed() const { return pressed_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    bool pressed_ = false;
    bool held_ = false;
    float heldFor_ = 0;
    float nextHold_ = 0;
};

}  // namespace tandem
