#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tandem {

// The deepest nesting of arrays and objects any JSON the game reads may have: far above what
// content or a reply needs, and low enough that walking or copying a parsed tree, which recurses
// once per level, can never run out of stack.
inline constexpr int kMaxJsonDepth = 64;

struct JsonParse {
    std::optional<nlohmann::json> json;
    // When json is empty: "is not valid JSON at line 3, column 5: unexpected ']'", or "is nested
    // deeper than 64 levels of arrays and objects", for a message that names the source first.
    std::string problem;
};

// Parses JSON text with the depth limit, in one pass (a too-deep document is refused as soon as
// it goes too deep, before the rest is read). Words of the input quoted in the problem are made
// printable.
JsonParse ParseJsonText(std::string_view text);

}  // namespace tandem
