/*
 * Walks the input one UTF-8 sequence at a time, copying valid printable ones whole and escaping
 * other bytes singly, so that decoding resumes at the very next byte after a bad one.
 */
#include "engine/printable_text.hpp"

#include <cstdint>

namespace engine {
namespace {

// The length of the valid UTF-8 sequence at the start of `s`, or 0.
size_t Utf8Length(std::string_view s) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    // Tests the length before reading, so a sequence cut short by the end of the text counts as
    // invalid.
    auto follows = [&](size_t i) { return i < s.size() && (byte(i) & 0xC0) == 0x80; };
    uint8_t b = byte(0);
    if (b < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall through to 0.
    if (b >= 0xC2 && b <= 0xDF) return follows(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!follows(1) || !follows(2)) return 0;
        if (b == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (b == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3)) return 0;
        if (b == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (b == 0xF4 && byte(1) >= 0x90) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

std::string PrintableText(std::string_view text, size_t maxBytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    size_t i = 0;
    // The limit counts input bytes and is tested between sequences: a two-byte character starting
    // at byte 63 of 64 is still copied whole.
    while (i < text.size() && i < maxBytes) {
        size_t n = Utf8Length(text.substr(i));
        auto b = static_cast<uint8_t>(text[i]);
        if (n == 0 || (n == 1 && (b < 0x20 || b == 0x7F))) {
            out += "\\x";
            // High four bits first: byte 0x1B comes out as \x1b.
            out += kHex[b >> 4];
            out += kHex[b & 15];
            ++i;
            continue;
        }
        out.append(text.substr(i, n));
        i += n;
    }
    if (i < text.size()) out += "...";
    return out;
}

std::string PrintablePath(std::string_view path) {
    return PrintableText(path, 1024);
}

std::string QuotedText(std::string_view text) {
    std::string quoted(1, '"');  // built up in steps: GCC 12 misreads "..." + s + "..." here
    quoted += PrintableText(text);
    return quoted += '"';
}

}  // namespace engine
