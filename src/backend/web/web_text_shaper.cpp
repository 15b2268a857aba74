/*
 * Measures through a cache that is handed the font measurement as a callback; the mutable members
 * let this const method use both.
 */
#include "backend/web/web_text_shaper.hpp"

namespace engine {

TextMetrics WebTextShaper::Measure(std::string_view utf8, const Font* font, float size,
                                   bool rightToLeft) const {
    return measured_.Get(utf8, font, size, rightToLeft, [&] {
        TtfFonts::Measure m = fonts_.MeasureText(utf8, font, size, rightToLeft);
        return TextMetrics{m.width, m.height, m.ascent};
    });
}

}  // namespace engine
