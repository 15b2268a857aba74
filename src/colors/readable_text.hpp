#pragma once

#include "engine/math/color.hpp"

namespace tandem {

// The two colours the screens write in: ink on bright backgrounds, a near white on dark ones.
inline constexpr engine::Color kInkText{0.12f, 0.12f, 0.16f, 1};
inline constexpr engine::Color kLightText{0.97f, 0.97f, 0.98f, 1};

// The least contrast ratio a text must keep with what it is written on (the common rule for
// body text; the screens' texts are larger, so this leaves room).
inline constexpr float kLeastTextContrast = 4.5f;

// The contrast ratio of two opaque sRGB colours, from 1 (the same) to 21 (black on white), as
// accessibility guidelines define it.
float ContrastRatio(engine::Color a, engine::Color b);

// Of `onBright` and `onDark`, the one of the higher contrast on `background` (onBright on a tie).
engine::Color ReadableTextColor(engine::Color background, engine::Color onBright,
                                engine::Color onDark);

}  // namespace tandem
