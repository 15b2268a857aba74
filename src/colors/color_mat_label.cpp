/*
 * Turns a label's colour into the value of one material property, following the label between
 * EnableColor and DisableColor.
 */
#include "colors/color_mat_label.hpp"

#include <algorithm>

#include "colors/s_color_label.hpp"
#include "engine/render/material.hpp"

namespace tandem {

engine::Color ColorMatLabel::Adjust(engine::Color c, float addWhite, float addBlack,
                                    int hdrMultiplyer) {
    // With addWhite 0.3, addBlack 0.2 and hdrMultiplyer 1, a channel of 0.9 rises to 1.2, is
    // clamped to 1, drops to 0.8 and doubles to 1.6.
    auto channel = [&](float v) {
        v = std::clamp(v + addWhite, 0.0f, 1.0f);
        v = std::clamp(v - addBlack, 0.0f, 1.0f);
        if (hdrMultiplyer != 0) v *= static_cast<float>(hdrMultiplyer + 1);
        return v;
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

void ColorMatLabel::Recolor(engine::Color newColor) {
    engine::Material* material = myReferenceMaterial.get();
    if (!material) return;
    material->SetColor(colorName, Adjust(newColor, addWhite, addBlack, hdrMultiplyer));
}

void ColorMatLabel::EnableColor(engine::Material& myMaterial) {
    // Set before Add, because the label's hooks may call Recolor at once, and that does nothing
    // without a material.
    myReferenceMaterial = &myMaterial;
    if (S_ColorLabel* label = colorLabel.get()) label->Add(*this);
}

void ColorMatLabel::DisableColor() {
    if (S_ColorLabel* label = colorLabel.get()) label->Remove(*this);
}

}  // namespace tandem
