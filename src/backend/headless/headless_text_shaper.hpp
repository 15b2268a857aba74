#pragma once

#include "engine/canvas/text_shaper.hpp"

namespace engine {

// Text measurement without fonts, exact and the same everywhere: every code point is half the
// size wide, a line is 1.2 times the size high, the baseline 0.8 times the size below its top.
// Fonts and direction make no difference.
class HeadlessTextShaper : public TextShaper {
  public:
    static constexpr float kAdvance = 0.5f;
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.8f;

    TextMetrics Measure(std::string_view utf8, const Font* font, float size,
                        bool rightToLeft) const override;
};

}  // namespace engine
