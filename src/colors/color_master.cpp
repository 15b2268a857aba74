/*
 * Applies the held palette at scene start and blends the sky to suit the current world. Start only
 * launches a routine that waits for the end of the frame; colorPalette remembers the palette in
 * use so that OnDisable can remove its hooks.
 */
#include "colors/color_master.hpp"

#include "colors/material_color_lerp.hpp"
#include "colors/s_color_palette.hpp"
#include "colors/world_skybox.hpp"
#include "core/data_assets_list.hpp"
#include "core/realtime_s_object.hpp"
#include "core/s_int.hpp"
#include "engine/render/material.hpp"

namespace tandem {

void ColorMaster::ChangePalette(S_ColorPalette& newPalette) {
    colorPalette = &newPalette;
    newPalette.Recolor();
}

void ColorMaster::Start() {
    StartRoutine(ApplyAtEndOfFrame());
}

engine::Routine ColorMaster::ApplyAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    S_ColorPalette* held = colorPaletteHolder ? colorPaletteHolder->As<S_ColorPalette>() : nullptr;
    // With no palette held, the routine ends here and the sky is left alone too.
    if (!held) co_return;
    colorPalette = held;
    held->Recolor();
    if (!worlds || !currentWorldIndex) co_return;
    // The cast gives null for an asset of another type, and no blend is started then.
    auto* world = dynamic_cast<WorldSkybox*>(worlds->At<engine::Asset>(currentWorldIndex->value));
    engine::Material* sky = world ? world->worldSkybox.get() : nullptr;
    if (sky && skyboxMaterialChanger) skyboxMaterialChanger->ChangeMaterial(*sky);
}

void ColorMaster::OnDisable() {
    if (S_ColorPalette* p = colorPalette.get()) p->TurnOff();
}

}  // namespace tandem
