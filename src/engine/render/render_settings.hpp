#pragma once

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/subsystem.hpp"

namespace engine {

class Engine;

// The scene's sky and light, reached as engine.Get<RenderSettings>().
//
// The ambient light that lit surfaces receive is taken from the sky material's colours (the
// mean of "_SkyTint", "_HorizonColor" and "_GroundColor", those present, times
// ambientIntensity, blended with ambientWithoutSky by skyAmbientShare), or is
// ambientWithoutSky when there is no sky or it has none of them. It is
// computed when a sky is assigned and each time UpdateEnvironmentLighting() is called, not
// while the sky's colours are being blended: ask for an update when a change should show.
class RenderSettings : public Subsystem {
  public:
    // Settings as a new scene has them (what a backend draws with while nothing asked for any).
    RenderSettings() { Recompute(); }
    explicit RenderSettings(Engine& /*engine*/) : RenderSettings() {}

    Material* skybox() const { return skybox_.get(); }
    void SetSkybox(Ref<Material> sky);

    float ambientIntensity = 1;
    Color ambientWithoutSky{0.4f, 0.4f, 0.45f, 1};
    // How much of the ambient light the sky gives when there is one: 1 all of it; below 1 the
    // rest is ambientWithoutSky, so that a dark sky dims the scene without hiding it.
    float skyAmbientShare = 1;
    // The one directional light: where it shines towards, its colour and strength.
    Vec3 sunDirection = Vec3{0.3f, -1.0f, 0.45f}.Normalized();
    Color sunColor = Color::White();
    float sunIntensity = 1;

    void UpdateEnvironmentLighting();
    int environmentUpdateCount() const { return updates_; }
    Color ambientLight() const { return skyLit_ ? ambient_ : ambientWithoutSky; }

    // The light surfaces receive now: ambient, the sun's direction and its colour times its
    // intensity.
    struct Light {
        Color ambient;
        Vec3 sunDirection;
        Color sun;
    };
    Light light() const;
    // The light of `settings`, or of new settings when there are none.
    static Light LightOf(const RenderSettings* settings);

  private:
    void Recompute();

    Ref<Material> skybox_;
    Color ambient_;
    bool skyLit_ = false;
    int updates_ = 0;
};

}  // namespace engine
