/*
 * Checks the rules that turn a material into what is drawn: whether it is lit or blended, its
 * colour at a given time, and how much it glows. They are plain functions of a material, so no
 * engine is needed. The last test covers the light used when a scene has no render settings.
 */
#include "engine/render/surface_rules.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/render_settings.hpp"

namespace engine {
namespace {

TEST(SurfaceRulesTest, WhichShadersAreLitAndWhichAreBlended) {
    struct Case {
        std::string_view shader;
        bool transparent, lit, blended;
    };
    // An unknown shader name counts as lit and opaque. The transparent flag makes a standard
    // surface blended without making it unlit, so the two answers have to be tested separately.
    const Case cases[] = {
        {shaders::kStandard, false, true, false}, {shaders::kUnlit, false, false, false},
        {shaders::kBlink, false, false, true},    {"SomethingElse", false, true, false},
        {shaders::kShadow, false, false, true},   {shaders::kStandard, true, true, true},
    };
    for (const Case& c : cases) {
        Material m(c.shader);
        m.transparent = c.transparent;
        EXPECT_EQ(IsLit(m), c.lit) << c.shader;
        EXPECT_EQ(DrawsBlended(m), c.blended) << c.shader;
    }
}

TEST(SurfaceRulesTest, OpaqueSurfacesIgnoreAlphaAndBlinkingOnesPulse) {
    Material opaque;
    opaque.SetColor({0.2f, 0.4f, 0.6f, 0.3f});
    // The stored alpha of 0.3 is replaced by 1, because this material is not blended.
    EXPECT_EQ(SurfaceColor(opaque, 1.7f), Color(0.2f, 0.4f, 0.6f, 1));

    Material blink(shaders::kBlink);
    blink.SetColor({1, 1, 1, 0.8f});
    // No frequency: the pulse stands still at half.
    EXPECT_NEAR(SurfaceColor(blink, 0.3f).a, 0.4f, 1e-5f);
    blink.SetFloat(kFrequency, 2);
    for (float t : {0.0f, 0.125f, 0.375f, 0.6f}) {
        // Alpha swings between 0 and the material's own 0.8. At frequency 2, t = 0.125 is a
        // quarter of a cycle, where the sine is 1, and t = 0.375 is three quarters, where it is
        // -1.
        float expected = 0.8f * (0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * 2 * t));
        EXPECT_NEAR(SurfaceColor(blink, t).a, expected, 1e-5f) << t;
    }
    EXPECT_NEAR(SurfaceColor(blink, 0.125f).a, 0.8f, 1e-5f) << "full at the crest";
    EXPECT_NEAR(SurfaceColor(blink, 0.375f).a, 0.0f, 1e-5f) << "gone in the trough";
}

TEST(SurfaceRulesTest, GlowIsTheColourAboveWhitePlusEmissionOfLitSurfaces) {
    Material white;
    EXPECT_FALSE(Glows(GlowOf(white)));
    Material boosted(shaders::kUnlit);
    boosted.SetColor({1.5f, 0.5f, 1.0f, 1});
    // Glow is taken per channel as the part above 1: 1.5 leaves 0.5, while 0.5 and exactly 1.0
    // leave nothing.
    EXPECT_TRUE(Near(GlowOf(boosted), {0.5f, 0, 0, 1}));

    Material emissive;
    emissive.SetColor({0.2f, 0.2f, 0.2f, 1});
    emissive.SetColor(kEmissionColor, {0, 0, 0.7f, 1});
    EXPECT_FALSE(Glows(GlowOf(emissive))) << "emission needs its keyword";
    emissive.EnableKeyword(kEmissionKeyword);
    EXPECT_TRUE(Near(GlowOf(emissive), {0, 0, 0.7f, 1}));
    // Unlit surfaces take no emission, even with the keyword on.
    emissive.shader = std::string(shaders::kUnlit);
    EXPECT_FALSE(Glows(GlowOf(emissive)));
}

TEST(SurfaceRulesTest, WithoutSettingsTheLightIsThatOfNewSettings) {
    RenderSettings fresh;
    // A null pointer is valid input here and must give the same light as settings nobody has
    // changed, so the expected values are read from a new object and not written out.
    RenderSettings::Light none = RenderSettings::LightOf(nullptr);
    EXPECT_EQ(none.ambient, fresh.ambientWithoutSky);
    EXPECT_EQ(none.sunDirection.y, fresh.sunDirection.y);
    EXPECT_EQ(none.sun, fresh.sunColor * fresh.sunIntensity);
    fresh.sunIntensity = 0.5f;
    EXPECT_FLOAT_EQ(RenderSettings::LightOf(&fresh).sun.r, 0.5f);
}

}  // namespace
}  // namespace engine
