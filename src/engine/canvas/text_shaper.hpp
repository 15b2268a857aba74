#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/subsystem.hpp"

namespace engine {

class Font;

// The size of a stretch of text, in the units of the size it was measured at.
struct TextMetrics {
    float width = 0;   // advance width of the whole stretch
    float height = 0;  // line height of the font at that size (the same for every string)
    float ascent = 0;  // baseline below the top of the line
};

// Measures text for the canvas's layout. The backend installs one under this key
// (Engine::Install<TextShaper>); the desktop shapes with real fonts, the headless backend uses a
// fixed rule so tests are exact.
class TextShaper : public Subsystem {
  public:
    // One stretch of text without line breaks, in `font` (null: the backend's default face) at
    // `size` canvas units, shaped left to right or right to left.
    virtual TextMetrics Measure(std::string_view utf8, const Font* font, float size,
                                bool rightToLeft) const = 0;
    // The bidirectional embedding level of every byte of one line of text (even: left to right,
    // odd: right to left), for a line whose base direction is right to left or not. Empty when
    // the shaper has no bidirectional pass: the whole line then runs in its base direction.
    virtual std::vector<uint8_t> BidiLevels(std::string_view /*utf8*/, bool /*rightToLeft*/) const {
        return {};
    }
};

}  // namespace engine
