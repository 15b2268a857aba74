/*
 * Derives colour, blending, blinking and glow from a material's shader name and properties.
 * SurfaceColor and GlowOf build on MainColorOf and on the DrawsBlended and IsLit tests, so those
 * two decide which materials keep their alpha and which add emission.
 */
#include "engine/render/surface_rules.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kGlowEpsilon = 1.0f / 255;

}  // namespace

Color MainColorOf(const Material* material) {
    if (!material) return Color::White();
    auto it = material->colors().find(kMainColor);
    return it == material->colors().end() ? Color::White() : it->second;
}

bool IsLit(const Material& material) {
    return material.shader != shaders::kUnlit && material.shader != shaders::kBlink &&
           material.shader != shaders::kShadow;
}

bool DrawsBlended(const Material& material) {
    return material.transparent || material.shader == shaders::kBlink ||
           material.shader == shaders::kShadow;
}

float BlinkFactor(const Material& material, float time) {
    if (material.shader != shaders::kBlink) return 1;
    auto f = material.floats().find(kFrequency);
    float hz = f == material.floats().end() ? 0 : f->second;
    // Swings between 0 and 1: at 0.5 Hz and time 0.5 the sine is 1 and so is the factor; with hz 0
    // it stays at 0.5.
    return 0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * hz * time);
}

Color SurfaceColor(const Material& material, float time) {
    Color color = MainColorOf(&material);
    if (!DrawsBlended(material)) color.a = 1;
    color.a *= BlinkFactor(material, time);
    return color;
}

Color GlowOf(const Material& material) {
    Color c = MainColorOf(&material);
    // A red of 1.5 glows by 0.5; a channel at or below 1 adds nothing.
    Color glow{std::max(0.0f, c.r - 1), std::max(0.0f, c.g - 1), std::max(0.0f, c.b - 1), 1};
    if (IsLit(material)) glow = glow + material.EmissionColor();
    glow.a = 1;
    return glow;
}

bool Glows(Color glow) {
    return std::max({glow.r, glow.g, glow.b}) > kGlowEpsilon;
}

}  // namespace engine
