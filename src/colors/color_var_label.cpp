/*
 * Writes a label's colour into a shared variable. Registering lets the label's hooks fill it at
 * once; unregistering leaves the last colour in place.
 */
#include "colors/color_var_label.hpp"

#include "colors/s_color_label.hpp"
#include "core/s_color.hpp"

namespace tandem {

void ColorVarLabel::Recolor(engine::Color newColor) {
    if (SColor* variable = myColorVariable.get()) variable->color = newColor;
}

void ColorVarLabel::EnableColor() {
    if (S_ColorLabel* label = colorLabel.get()) label->Add(*this);
}

void ColorVarLabel::DisableColor() {
    if (S_ColorLabel* label = colorLabel.get()) label->Remove(*this);
}

}  // namespace tandem
