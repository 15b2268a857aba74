#pragma once

#include <vector>

#include "colors/color_var_label.hpp"
#include "engine/component.hpp"

namespace tandem {

// Registers shared colour variables on their labels while enabled.
class RecolorColorVariables : public engine::Component {
  public:
    std::vector<ColorVarLabel> colors;

  protected:
    void OnEnable() override {
        for (ColorVarLabel& c : colors) c.EnableColor();
    }
    void OnDisable() override {
        for (ColorVarLabel& c : colors) c.DisableColor();
    }
};

}  // namespace tandem
