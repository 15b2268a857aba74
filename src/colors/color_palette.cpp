/*
 * Switches a whole set of label colours on or off and looks up single ones.
 */
#include "colors/color_palette.hpp"

#include "colors/color_label.hpp"

namespace tandem {

void ColorPalette::Recolor() const {
    // If a label is listed twice, the later colour stays on its targets, while GetColor returns
    // the first.
    for (const ColorLabelAssociation& a : colors) a.Recolor();
}

void ColorPalette::TurnOff() const {
    for (const ColorLabelAssociation& a : colors) a.DetachAction();
}

engine::Color ColorPalette::GetColor(const ColorLabel& label) const {
    for (const ColorLabelAssociation& a : colors)
        if (a.colorLabel.get() == &label) return a.color;
    return engine::Color::Black();
}

}  // namespace tandem
