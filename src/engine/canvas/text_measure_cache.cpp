#include "engine/canvas/text_measure_cache.hpp"

#include <functional>

#include "engine/canvas/font.hpp"

namespace engine {

size_t TextMeasureCache::Hash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(k.fontPath));
    mix(std::hash<int>()(k.faceIndex));
    mix(std::hash<float>()(k.size));
    mix(k.rightToLeft);
    return h;
}

TextMeasureCache::Key TextMeasureCache::KeyOf(std::string_view utf8, const Font* font, float size,
                                              bool rightToLeft) {
    // Keyed by the font's file rather than the asset, which may go away while its entries stay.
    return Key{std::string(utf8), font ? font->path : std::string(), font ? font->faceIndex : 0,
               size, rightToLeft};
}

}  // namespace engine
