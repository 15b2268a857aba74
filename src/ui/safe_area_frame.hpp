#pragma once

#include "engine/component.hpp"
#include "engine/input/input_source.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"

namespace engine {
class RectTransform;
}

namespace tandem {

// Keeps its rectangle, a child of a root canvas, over the canvas less the screen's safe-area
// insets (a notch, rounded corners, the home bar), so what is anchored to its edges keeps clear
// of them. It follows the insets and the screen as they change (a turn of the device).
//
// With `fitted` (a child of a fixed size, such as a menu page), that child is also scaled down,
// about its own centre, when it would not fit inside the safe area whole.
class SafeAreaFrame : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> fitted;

    // Places the rectangle (and scales the fitted child) for the current screen.
    void Apply();

  protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
};

// The insets in units of a canvas drawn at `canvasScale` pixels a unit.
engine::ScreenInsets InsetsInCanvasUnits(const engine::ScreenInsets& pixels, float canvasScale);

// The scale (at most 1) at which `size` fits inside `room`.
float FitScale(engine::Vec2 size, engine::Vec2 room);

}  // namespace tandem
