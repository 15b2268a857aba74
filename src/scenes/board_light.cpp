#include "scenes/board_light.hpp"

#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"

namespace tandem {

engine::Material& BoardSkyMaterial(engine::Engine& e) {
    if (auto* sky = e.assets().Find<engine::Material>("material_sky")) return *sky;
    auto& sky = e.assets().Create<engine::Material>("material_sky", engine::shaders::kSkybox);
    sky.SetColor(engine::kSkyTint, {0.55f, 0.72f, 0.92f});
    sky.SetColor(engine::kHorizonColor, {0.86f, 0.90f, 0.95f});
    sky.SetColor(engine::kGroundColor, {0.96f, 0.88f, 0.80f});
    return sky;
}

void LightTheBoard(engine::Engine& e) {
    auto& settings = e.Get<engine::RenderSettings>();
    // Soft light: tops of tiles show their own colour, sides fall into shade.
    settings.ambientIntensity = 0.55f;
    settings.sunIntensity = 0.62f;
    // Most of the ambient light is the same under every palette: a night sky dims the board a
    // little but keeps its colours readable.
    settings.ambientWithoutSky = {0.42f, 0.42f, 0.44f, 1};
    settings.skyAmbientShare = 0.3f;
    // The sun stands behind the camera's shoulder, so the sides that face the player are lit.
    settings.sunDirection = engine::Vec3{-0.5f, -1.0f, 0.3f}.Normalized();
    settings.SetSkybox(&BoardSkyMaterial(e));
}

}  // namespace tandem
