#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"

namespace engine {
class RectTransform;
}

namespace tandem {

// Moves the editor's lower bars (what happened last, the tool bar, the actions) between the
// foot of the screen, on a tall screen, and a column at its side (the right, or the left in a
// right-to-left language), halfway up, on a screen wide enough to show the board larger beside
// them than above them.
class EditorLayout : public engine::Component {
  public:
    std::vector<engine::Ref<engine::RectTransform>> lowerBars;
    // The canvas width (in canvas units) from which the bars stand at the side.
    float sideFrom = 2200;
    // Their middle's distance from the screen's edge there.
    float sideInset = 560;
    bool rightToLeft = false;

    bool beside() const { return beside_; }

  protected:
    void LateUpdate() override;

  private:
    void Place(bool beside, engine::Vec2 canvas);

    bool placed_ = false;
    bool beside_ = false;
    engine::Vec2 placedIn_;
    // Each bar's height above the foot of the screen on a tall screen.
    std::vector<float> footY_;
};

}  // namespace tandem
