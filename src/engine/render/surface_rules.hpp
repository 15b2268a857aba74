#pragma once

#include "engine/math/color.hpp"
#include "engine/render/material.hpp"

namespace engine {

// How the scene model's materials turn into what is drawn, for any backend (and for headless
// tests, which draw nothing but may ask what would be drawn).

// The material's main colour; white for no material or one without "_Color".
Color MainColorOf(const Material* material);

// Lit by the sun and the ambient light: every shader but kUnlit, kBlink and kShadow (unknown
// shader names draw as kStandard).
bool IsLit(const Material& material);

// Drawn blended after the opaque surfaces, far to near: transparent materials, kBlink and
// kShadow.
bool DrawsBlended(const Material& material);

// The factor a kBlink surface's alpha is multiplied by at game time `time`:
// 0.5 + 0.5 sin(2 pi "_Frequency" time), "_Frequency" 0 when absent. 1 for other shaders.
float BlinkFactor(const Material& material, float time);

// The colour a surface is drawn with at game time `time`: its main colour, opaque unless it is
// drawn blended, its alpha pulsing when it blinks.
Color SurfaceColor(const Material& material, float time);

// How much a surface glows: the part of its colour above white (a brightness boost) plus, for
// lit surfaces, its emission when "_EMISSION" is on. Alpha 1; black for surfaces that do not
// glow.
Color GlowOf(const Material& material);

// Whether a glow is bright enough to show at all (above one step of an 8-bit channel).
bool Glows(Color glow);

}  // namespace engine
