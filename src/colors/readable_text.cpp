/*
 * Compares colours by luminance to decide which of two text colours reads better on a background.
 */
#include "colors/readable_text.hpp"

#include <algorithm>
#include <cmath>

namespace tandem {
namespace {

// Undoes the sRGB curve, since the luminance weights apply to linear light.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float RelativeLuminance(engine::Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

}  // namespace

float ContrastRatio(engine::Color a, engine::Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // White and black give (1 + 0.05) / (0 + 0.05) = 21, in whichever order they are passed.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color ReadableTextColor(engine::Color background, engine::Color onBright,
                                engine::Color onDark) {
    return ContrastRatio(background, onDark) > ContrastRatio(background, onBright) ? onDark
                                                                                   : onBright;
}

}  // namespace tandem
