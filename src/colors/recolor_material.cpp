/*
 * Colours a material through label registration while enabled or, with doItManually set, solely
 * through calls to ManualRecolor.
 */
#include "colors/recolor_material.hpp"

#include "colors/color_label.hpp"
#include "colors/color_palette.hpp"
#include "engine/render/material.hpp"

namespace tandem {

void ManualRecolorMaterial(engine::Material& material, const std::vector<ColorMatLabel>& colors,
                           const ColorPalette& newPalette) {
    for (const ColorMatLabel& c : colors) {
        ColorLabel* label = c.colorLabel.get();
        // The palette's colour goes in as it is, without Adjust; an entry without a label, or
        // whose label the palette doesn't list, turns black.
        material.SetColor(c.colorName,
                          label ? newPalette.GetColor(*label) : engine::Color::Black());
    }
}

void RecolorMaterial::ManualRecolor(const ColorPalette& newPalette) {
    if (engine::Material* material = targetMaterial.get())
        ManualRecolorMaterial(*material, colors, newPalette);
}

void RecolorMaterial::OnEnable() {
    if (doItManually) return;
    engine::Material* material = targetMaterial.get();
    if (!material) return;
    for (ColorMatLabel& c : colors) c.EnableColor(*material);
}

void RecolorMaterial::OnDisable() {
    // Matches OnEnable, which registers nothing in manual mode.
    if (doItManually) return;
    for (ColorMatLabel& c : colors) c.DisableColor();
}

}  // namespace tandem
