/*
 * Derives text metrics from the number of code points and the font size alone.
 */
#include "backend/headless/headless_text_shaper.hpp"

namespace engine {

TextMetrics HeadlessTextShaper::Measure(std::string_view utf8, const Font*, float size,
                                        bool) const {
    int codePoints = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++codePoints;  // count lead bytes, not continuation bytes
    // Two code points at size 10 give width 10, height 12 and ascent 8.
    return {codePoints * kAdvance * size, kLineHeight * size, kAscent * size};
}

}  // namespace engine
