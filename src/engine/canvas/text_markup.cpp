/*
 * Parses inline colour and size markup in one forward scan. Parse tries the text from each '<' to
 * the next '>' as a tag, and ApplyTag pushes or pops a stack or refuses it. Append reads the tops
 * of both stacks to choose the run for each ordinary character. Colours and sizes have separate
 * stacks, so a colour tag and a size tag may close in either order.
 */
#include "engine/canvas/text_markup.hpp"

#include <cctype>
#include <charconv>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only `s` is lowered, so `prefix` must already be lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool EqualsNoCase(std::string_view s, std::string_view word) {
    return s.size() == word.size() && StartsWithNoCase(s, word);
}

// "N%" with N a non-negative decimal number (fraction allowed) -> N / 100.
std::optional<float> ParsePercent(std::string_view v) {
    if (v.size() < 2 || v.back() != '%') return std::nullopt;
    v.remove_suffix(1);
    // from_chars alone would accept "-5", "1e3" or "inf"; this check lets only digits and dots
    // through.
    for (char c : v)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
    // "1.2.3" passes the check above, but parsing stops at the second dot, so `end` falls short
    // and the value is refused. "150%" gives 1.5.
    if (error != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return value / 100.0f;
}

class MarkupParser {
  public:
    std::vector<TextRun> Parse(std::string_view source) {
        size_t i = 0;
        while (i < source.size()) {
            if (source[i] == '<') {
                size_t close = source.find('>', i + 1);
                if (close != std::string_view::npos &&
                    ApplyTag(source.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // After a refused tag only its '<' becomes text and scanning resumes right behind it.
            // In "a<b<color=#FF0000>c" the first '<' fails, yet the second still opens a colour.
            Append(source[i]);
            ++i;
        }
        return std::move(runs_);
    }

  private:
    bool ApplyTag(std::string_view tag) {
        if (StartsWithNoCase(tag, "color=")) {
            auto color = ParseHexColor(tag.substr(6));
            if (!color) return false;
            colors_.push_back(*color);
            return true;
        }
        if (StartsWithNoCase(tag, "size=")) {
            auto scale = ParsePercent(tag.substr(5));
            if (!scale) return false;
            sizes_.push_back(*scale);
            return true;
        }
        if (EqualsNoCase(tag, "/color")) return Pop(colors_);
        if (EqualsNoCase(tag, "/size")) return Pop(sizes_);
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // False makes ApplyTag refuse a stray closing tag, which keeps it as text.
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    void Append(char c) {
        std::optional<Color> color;
        if (!colors_.empty()) color = colors_.back();
        float size = sizes_.empty() ? 1.0f : sizes_.back();
        // A run starts only when a character arrives, so a tag pair around nothing leaves none.
        if (runs_.empty() || runs_.back().color != color || runs_.back().sizeScale != size)
            runs_.push_back({"", color, size});
        runs_.back().text.push_back(c);
    }

    std::vector<TextRun> runs_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha stays 255 when only six digits are given.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::vector<TextRun> ParseTextMarkup(std::string_view source) {
    return MarkupParser().Parse(source);
}

}  // namespace engine
