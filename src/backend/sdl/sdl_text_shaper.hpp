#pragma once

#include "backend/shared/ttf_fonts.hpp"
#include "engine/canvas/text_measure_cache.hpp"
#include "engine/canvas/text_shaper.hpp"

namespace engine {

// Measures canvas text with the real fonts, shaped the way the renderer draws it. It owns the
// open faces, which the renderer borrows to rasterise: install it before the renderer, so it is
// shut down after it.
class SdlTextShaper : public TextShaper {
  public:
    TextMetrics Measure(std::string_view utf8, const Font* font, float size,
                        bool rightToLeft) const override;
    // FriBidi's levels for the line (the Unicode bidirectional algorithm, brackets included).
    std::vector<uint8_t> BidiLevels(std::string_view utf8, bool rightToLeft) const override;
    TtfFonts& fonts() const { return fonts_; }

  private:
    mutable TtfFonts fonts_;  // measuring opens faces on demand
    mutable TextMeasureCache measured_;
};

}  // namespace engine
