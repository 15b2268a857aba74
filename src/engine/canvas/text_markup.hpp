#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"

namespace engine {

// A stretch of text drawn in one style: its own colour (none: the text element's colour) and a
// size relative to the element's font size.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    float sizeScale = 1;

    bool operator==(const TextRun&) const = default;
};

// Splits text with inline markup into runs. Understood tags:
//   <color=#RRGGBBAA> or <color=#RRGGBB> ... </color>   (hexadecimal, either case)
//   <size=N%> ... </size>                              (N per cent of the font size, N >= 0)
// Tags nest; an inner tag wins until it is closed, and a size is always relative to the font
// size, never to an outer size. A tag left open runs to the end of the text. Anything else that
// looks like a tag (an unknown name, a malformed value, a closing tag with nothing open) is kept
// as ordinary text. Adjacent runs of the same style are merged; empty runs are dropped.
std::vector<TextRun> ParseTextMarkup(std::string_view source);

// Parses "#RRGGBB" or "#RRGGBBAA"; none when malformed.
std::optional<Color> ParseHexColor(std::string_view hex);

}  // namespace engine
