/*
 * Gives the canvas the size of a line and the direction level of each of its bytes. Measuring
 * passes through a cache, which is handed a function that asks the font faces; levels are worked
 * out anew on each call.
 */
#include "backend/sdl/sdl_text_shaper.hpp"

#include <fribidi.h>

namespace engine {

TextMetrics SdlTextShaper::Measure(std::string_view utf8, const Font* font, float size,
                                   bool rightToLeft) const {
    return measured_.Get(utf8, font, size, rightToLeft, [&] {
        TtfFonts::Measure m = fonts_.MeasureText(utf8, font, size, rightToLeft);
        return TextMetrics{m.width, m.height, m.ascent};
    });
}

}  // namespace engine

namespace engine {

std::vector<uint8_t> SdlTextShaper::BidiLevels(std::string_view utf8, bool rightToLeft) const {
    bool ascii = true;
    for (unsigned char c : utf8) ascii = ascii && c < 0x80;
    // ASCII in a right-to-left line still goes through FriBidi, because Latin letters take level 2
    // there.
    if (utf8.empty() || (ascii && !rightToLeft)) return {};  // all left to right: nothing to do

    // Code points with the byte each starts at, so the levels can be spread back over bytes.
    std::vector<FriBidiChar> chars(utf8.size() + 1);
    FriBidiStrIndex count = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                                       FriBidiStrIndex(utf8.size()), chars.data());
    if (count <= 0) return {};
    chars.resize(size_t(count));
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    fribidi_get_bidi_types(chars.data(), count, types.data());
    fribidi_get_bracket_types(chars.data(), count, types.data(), brackets.data());
    FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &base,
                                             levels.data()))
        return {};

    std::vector<uint8_t> byteLevels;
    byteLevels.reserve(utf8.size());
    size_t c = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        bool continuation = (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
        // Lead bytes after the first step to the next level and continuation bytes repeat it: "a"
        // (level 0) plus a two-byte Hebrew letter (level 1) gives 0, 1, 1. The bound keeps c on
        // the last level if malformed text decodes to fewer code points than lead bytes.
        if (i > 0 && !continuation && c + 1 < levels.size()) ++c;
        byteLevels.push_back(static_cast<uint8_t>(levels[c]));
    }
    return byteLevels;
}

}  // namespace engine
