/*
 * Spreads activation and deactivation over the palette's associations, and looks up single colours
 * in them.
 */
#include "colors/s_color_palette.hpp"

#include "colors/s_color_label.hpp"

namespace tandem {

// If two associations share a label, the later one recolours last and wins, while GetColor returns
// the first one's colour.
void S_ColorPalette::Recolor() const {
    for (const ColorLabelAsoc& a : colors) a.Recolor();
}

void S_ColorPalette::TurnOff() const {
    for (const ColorLabelAsoc& a : colors) a.DetachAction();
}

engine::Color S_ColorPalette::GetColor(const S_ColorLabel& label) const {
    for (const ColorLabelAsoc& a : colors)
        if (a.colorLabel.get() == &label) return a.color;
    return engine::Color::Black();
}

}  // namespace tandem
