/*
 * Applies a group of colour labels to one shared material, either by registration or directly from
 * a palette.
 */
#include "colors/materials_recolor_list.hpp"

#include "colors/recolor_material.hpp"
#include "engine/render/material.hpp"

namespace tandem {

void MatColorMatLabel::EnableMaterial() {
    engine::Material* material = targetMaterial.get();
    // With no material nothing is registered; DisableMaterial needs no such check, as removing an
    // absent target changes nothing.
    if (!material) return;
    for (ColorMatLabel& c : colors) c.EnableColor(*material);
}

void MatColorMatLabel::DisableMaterial() {
    for (ColorMatLabel& c : colors) c.DisableColor();
}

void MatColorMatLabel::ManualRecolor(const ColorPalette& newPalette) {
    if (engine::Material* material = targetMaterial.get())
        ManualRecolorMaterial(*material, colors, newPalette);
}

}  // namespace tandem
