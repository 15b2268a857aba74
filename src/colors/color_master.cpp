/*
 * Applies the held palette after the component starts, then hands the current world's sky to the
 * material blend.
 */
#include "colors/color_master.hpp"

#include "colors/color_palette.hpp"
#include "colors/material_color_lerp.hpp"
#include "colors/world_skybox.hpp"
#include "core/asset_holder.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/render/material.hpp"

namespace tandem {

void ColorMaster::ChangePalette(ColorPalette& newPalette) {
    colorPalette_ = &newPalette;
    newPalette.Recolor();
}

void ColorMaster::Start() {
    StartRoutine(ApplyAtEndOfFrame());
}

// Without a held palette the sky is left alone too; without a world list or index only the palette
// is applied.
engine::Routine ColorMaster::ApplyAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    ColorPalette* held = colorPaletteHolder ? colorPaletteHolder->As<ColorPalette>() : nullptr;
    if (!held) co_return;
    colorPalette_ = held;
    held->Recolor();
    if (!worlds || !currentWorldIndex) co_return;
    // An entry that isn't a WorldSkybox gives null here and leaves the sky as it is.
    auto* world = dynamic_cast<WorldSkybox*>(worlds->At<engine::Asset>(currentWorldIndex->value));
    engine::Material* sky = world ? world->worldSkybox.get() : nullptr;
    if (sky && skyboxMaterialChanger) skyboxMaterialChanger->ChangeMaterial(*sky);
}

void ColorMaster::OnDisable() {
    if (ColorPalette* p = colorPalette_.get()) p->TurnOff();
}

}  // namespace tandem
