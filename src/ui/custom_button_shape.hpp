#pragma once

#include "engine/component.hpp"

namespace tandem {

// Gives a button the shape of its picture: when it first starts, the pointer passes through
// the parts of its object's image that are nearly transparent (opacity below 0.1), so a round
// or irregular button is pressed only where it is drawn.
class CustomButtonShape : public engine::Component {
  public:
    static constexpr float kAlphaThreshold = 0.1f;

  protected:
    void Start() override;
};

}  // namespace tandem
