#pragma once

#include "colors/color_text_label.hpp"
#include "engine/component.hpp"

namespace tandem {

// Keeps a text readable on its label's colour while enabled. Without a text element of its own
// it takes the one on its object.
class RecolorText : public engine::Component {
  public:
    ColorTextLabel textLabel;

  protected:
    void Awake() override;
    void OnEnable() override { textLabel.EnableColor(); }
    void OnDisable() override { textLabel.DisableColor(); }
};

}  // namespace tandem
