/*
 * Picks the more readable of two text colours whenever the label's colour is applied and writes it
 * to the text.
 */
#include "colors/color_text_label.hpp"

#include <algorithm>

#include "colors/color_label.hpp"
#include "colors/readable_text.hpp"
#include "engine/canvas/text.hpp"

namespace tandem {

float ColorTextLabel::GetMax(std::span<const float> nums) {
    // For an empty span max_element returns the end, which must not be dereferenced.
    if (nums.empty()) return 0;
    return *std::max_element(nums.begin(), nums.end());
}

engine::Color ColorTextLabel::TextColorOn(engine::Color background) const {
    return ReadableTextColor(background, onBright, onDark);
}

void ColorTextLabel::Recolor(engine::Color newColor) {
    if (engine::Text* target = text.get()) target->color = TextColorOn(newColor);
}

void ColorTextLabel::EnableColor() {
    // Add may recolour the text at once if the label has hooks.
    if (ColorLabel* label = colorLabel.get()) label->Add(*this);
}

void ColorTextLabel::DisableColor() {
    if (ColorLabel* label = colorLabel.get()) label->Remove(*this);
}

}  // namespace tandem
