#pragma once

#include "backend/shared/ttf_fonts.hpp"
#include "engine/canvas/text_measure_cache.hpp"
#include "engine/canvas/text_shaper.hpp"

namespace engine {

// Measures canvas text through the page's canvas, shaped the way the renderer draws it (see
// canvas_fonts.cpp). The page lays out mixed directions inside each stretch itself, so the
// shaper gives no levels of its own: a line runs in its base direction and the page orders what
// is inside it.
class WebTextShaper : public TextShaper {
  public:
    TextMetrics Measure(std::string_view utf8, const Font* font, float size,
                        bool rightToLeft) const override;
    TtfFonts& fonts() const { return fonts_; }

  private:
    mutable TtfFonts fonts_;
    mutable TextMeasureCache measured_;
};

}  // namespace engine
