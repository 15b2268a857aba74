#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

namespace engine {

class Font;
class TextShaper;

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How far along the free space an anchor puts content: 0, 0.5 or 1 from the left (horizontal)
// or from the top (vertical).
constexpr float AnchorFraction(TextAnchor anchor, bool horizontal) {
    int i = static_cast<int>(anchor);
    return (horizontal ? i % 3 : i / 3) * 0.5f;
}

// One styled stretch of one direction placed on a line. Coordinates are canvas units from the
// rectangle's upper left corner, x to the right.
struct TextLayoutRun {
    std::string text;
    Color color;  // the element's colour or the run's own markup colour (before tints and alpha)
    float size = 0;
    float x = 0;
    float width = 0;
    bool rightToLeft = false;  // shaped right to left
};

// A line: its runs in visual order from left to right, its box and baseline, measured
// downwards from the rectangle's top edge. In right-to-left text the line's first run is the
// rightmost one; with a bidirectional pass, numbers and Latin words inside it are runs of their
// own, shaped left to right, in the places the Unicode rules give them.
struct TextLayoutLine {
    std::vector<TextLayoutRun> runs;
    float width = 0;
    float top = 0;
    float height = 0;
    float ascent = 0;
    float baseline = 0;
};

struct TextLayout {
    std::vector<TextLayoutLine> lines;
    float width = 0;   // widest line
    float height = 0;  // all lines
};

struct TextLayoutSettings {
    std::string_view text;
    bool richText = true;
    const Font* font = nullptr;
    float fontSize = 36;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool rightToLeft = false;
    float lineSpacing = 1;  // multiplies each line's height
    bool wrap = true;       // break lines at spaces to fit the box width
    Vec2 box;               // the rectangle's size
};

// Lays text out in its box: markup into runs, '\n' into lines, greedy wrapping at spaces (a word
// wider than the box stays whole on its own line), then alignment. Without a shaper every
// stretch measures as empty.
TextLayout LayoutText(const TextLayoutSettings& settings, const TextShaper* shaper);

// Where each run's picture starts on its line when the pictures are drawn at their own widths,
// which differ a little from the measured ones (a picture is rasterised at a whole pixel size).
// A lone run keeps its reading end where the layout put it: its right end if it runs right to
// left, else its left end. Several runs are laid edge to edge, so neighbours neither overlap
// nor part, from the line's start in the paragraph's direction. `pictureWidths[i]` below zero:
// run i has no picture and keeps its measured width.
std::vector<float> PlaceRunPictures(const TextLayoutLine& line,
                                    const std::vector<float>& pictureWidths, bool rightToLeft);

}  // namespace engine
