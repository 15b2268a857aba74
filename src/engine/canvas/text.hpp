#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/font.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/text_layout.hpp"
#include "engine/canvas/text_markup.hpp"

namespace engine {

class TextShaper;

// A text element: a string (with inline colour and size markup when `richText`), a font, a size
// in canvas units, a colour, an alignment in its rectangle, a right-to-left flag (lines are laid
// out from the right and each run is shaped right to left) and a line spacing factor.
class Text : public Graphic {
  public:
    std::string text;
    Ref<Font> font;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool rightToLeft = false;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;

    // The markup of `text` split into runs (one plain run when richText is off).
    std::vector<TextRun> runs() const;
    // The text laid out in the current rectangle; recomputed only when an input changed.
    const TextLayout& layout();
    // Width and height of the text laid out on unbounded lines (layout groups use it).
    Vec2 preferredSize();

  private:
    TextLayoutSettings Settings(Vec2 box) const;
    const TextShaper* Shaper() const;

    std::optional<TextLayout> layout_, preferred_;
    TextLayoutSettings layoutKey_, preferredKey_;
    std::string layoutText_, preferredText_;
};

}  // namespace engine
