/*
 * Counts how often the cache has to call its measuring callback, to show that a stretch already
 * seen is answered from the cache and that the number of entries stays within kMaxEntries. Fonts
 * count as equal by what they name, path and face index, not by address.
 */
#include "engine/canvas/text_measure_cache.hpp"

#include <gtest/gtest.h>

#include "engine/canvas/font.hpp"

namespace engine {
namespace {

TEST(TextMeasureCache, MeasuresEachStretchFontSizeAndDirectionOnce) {
    TextMeasureCache cache;
    Font noto, sameFile, otherFace, otherFile;
    noto.path = sameFile.path = otherFace.path = "/fonts/a.ttf";
    otherFace.faceIndex = 1;
    otherFile.path = "/fonts/b.ttf";
    int measured = 0;
    auto get = [&](const char* text, const Font* font, float size, bool rtl) {
        // The callback returns its own running count as the width, so a stale or repeated measure
        // shows in the number: the first call gives 1, and a cached repeat must give 1 again, not
        // 2.
        return cache.Get(text, font, size, rtl, [&] {
            ++measured;
            return TextMetrics{float(measured), 1, 1};
        });
    };
    float first = get("Play", &noto, 40, false).width;
    // The same stretch again, also through another asset naming the same file: no new measure.
    EXPECT_EQ(get("Play", &noto, 40, false).width, first);
    EXPECT_EQ(get("Play", &sameFile, 40, false).width, first);
    EXPECT_EQ(measured, 1);
    // Anything that changes the shaping is measured on its own.
    struct Case {
        const char* text;
        const Font* font;
        float size;
        bool rtl;
    };
    const Case different[] = {
        {"Play ", &noto, 40, false},     {"Play", &noto, 40.5f, false},
        {"Play", &noto, 40, true},       {"Play", &otherFace, 40, false},
        {"Play", &otherFile, 40, false}, {"Play", nullptr, 40, false},
    };
    for (const Case& c : different) get(c.text, c.font, c.size, c.rtl);
    // One measure for the first "Play" plus six cases makes 7; two cases sharing an entry would
    // leave both counts short.
    EXPECT_EQ(measured, 1 + int(std::size(different)));
    EXPECT_EQ(cache.size(), size_t(measured));
}

TEST(TextMeasureCache, StartsAfreshWhenFull) {
    TextMeasureCache cache;
    auto one = [] { return TextMetrics{1, 1, 1}; };
    for (size_t i = 0; i < TextMeasureCache::kMaxEntries + 10; ++i)
        cache.Get(std::to_string(i), nullptr, 10, false, one);
    EXPECT_LE(cache.size(), TextMeasureCache::kMaxEntries);
    EXPECT_GT(cache.size(), 0u);
}

}  // namespace
}  // namespace engine
