/*
 * Copies a label's colour into a shared ColorValue while registered on the label.
 */
#include "colors/color_var_label.hpp"

#include "colors/color_label.hpp"
#include "core/color_value.hpp"

namespace tandem {

void ColorVarLabel::Recolor(engine::Color newColor) {
    if (ColorValue* variable = colorVariable.get()) variable->color = newColor;
}

void ColorVarLabel::EnableColor() {
    // Add may call Recolor at once, so colorVariable has to be set by now to receive that colour.
    if (ColorLabel* label = colorLabel.get()) label->Add(*this);
}

void ColorVarLabel::DisableColor() {
    if (ColorLabel* label = colorLabel.get()) label->Remove(*this);
}

}  // namespace tandem
