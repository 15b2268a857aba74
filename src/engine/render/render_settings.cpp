/*
 * Derives the ambient light from the sky material and caches it until the next Recompute, which
 * both SetSkybox and UpdateEnvironmentLighting run. The sun fields are read afresh on each call to
 * light().
 */
#include "engine/render/render_settings.hpp"

namespace engine {

void RenderSettings::SetSkybox(Ref<Material> sky) {
    skybox_ = sky;
    Recompute();
}

void RenderSettings::UpdateEnvironmentLighting() {
    ++updates_;
    Recompute();
}

RenderSettings::Light RenderSettings::light() const {
    return {ambientLight(), sunDirection, sunColor * sunIntensity};
}

RenderSettings::Light RenderSettings::LightOf(const RenderSettings* settings) {
    static const RenderSettings kDefaults;
    return (settings ? *settings : kDefaults).light();
}

void RenderSettings::Recompute() {
    Material* sky = skybox_.get();
    Color sum{0, 0, 0, 0};
    int count = 0;
    if (sky) {
        for (std::string_view name : {kSkyTint, kHorizonColor, kGroundColor}) {
            if (!sky->HasColor(name)) continue;
            sum = sum + sky->GetColor(name);
            ++count;
        }
    }
    skyLit_ = count > 0;
    // The old ambient_ may stay behind, since ambientLight() ignores it while skyLit_ is false.
    if (!skyLit_) return;
    // Two sky reds of 0.4 and 0.8 at intensity 1 average 0.6; a share of 0.5 against 0.4 without
    // sky then gives 0.5.
    Color mean = sum * (ambientIntensity / static_cast<float>(count));
    Color blend = Lerp(ambientWithoutSky, mean, skyAmbientShare);
    ambient_ = {blend.r, blend.g, blend.b, 1};
}

}  // namespace engine
