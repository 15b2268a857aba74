/*
 * Writes a label's colour, after adjustment, into one named colour of a material while registered
 * on that label.
 */
#include "colors/color_mat_label.hpp"

#include <algorithm>

#include "colors/color_label.hpp"
#include "engine/render/material.hpp"

namespace tandem {

engine::Color ColorMatLabel::Adjust(engine::Color c, float addWhite, float addBlack,
                                    int hdrMultiplier) {
    // With addWhite 0.3, addBlack 0.2 and hdrMultiplier 1, 0.9 becomes 1.2, clamped to 1, then
    // 0.8, then 1.6; the boost follows the clamps, so the result may pass 1.
    auto channel = [&](float v) {
        v = std::clamp(v + addWhite, 0.0f, 1.0f);
        v = std::clamp(v - addBlack, 0.0f, 1.0f);
        if (hdrMultiplier != 0) v *= static_cast<float>(hdrMultiplier + 1);
        return v;
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

void ColorMatLabel::Recolor(engine::Color newColor) {
    engine::Material* material = referenceMaterial_.get();
    if (!material) return;
    material->SetColor(colorName, Adjust(newColor, addWhite, addBlack, hdrMultiplier));
}

void ColorMatLabel::EnableColor(engine::Material& material) {
    // Set before registering, since Add may call Recolor at once through the label's hooks.
    referenceMaterial_ = &material;
    if (ColorLabel* label = colorLabel.get()) label->Add(*this);
}

void ColorMatLabel::DisableColor() {
    if (ColorLabel* label = colorLabel.get()) label->Remove(*this);
}

}  // namespace tandem
