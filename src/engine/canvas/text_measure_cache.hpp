#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/canvas/text_shaper.hpp"

namespace engine {

// Measurements already made, kept so that text laid out again (the same stretch in the same font
// file at the same size and direction: while a text is fitted to its box, laid out once wrapped
// and once on unbounded lines, or shown again) is not shaped again. Bounded: when full it starts
// afresh, so it holds what the texts of the last screens asked for.
class TextMeasureCache {
  public:
    static constexpr size_t kMaxEntries = 4096;

    // The cached metrics, or `measure()`'s (remembered) when there are none yet.
    template <class Measure>
    TextMetrics Get(std::string_view utf8, const Font* font, float size, bool rightToLeft,
                    Measure&& measure) {
        Key key = KeyOf(utf8, font, size, rightToLeft);
        if (auto it = entries_.find(key); it != entries_.end()) return it->second;
        TextMetrics m = measure();
        if (entries_.size() >= kMaxEntries) entries_.clear();
        entries_.emplace(std::move(key), m);
        return m;
    }
    size_t size() const { return entries_.size(); }

  private:
    struct Key {
        std::string text;
        std::string fontPath;  // empty: the default face
        int faceIndex = 0;
        float size = 0;
        bool rightToLeft = false;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const;
    };
    static Key KeyOf(std::string_view utf8, const Font* font, float size, bool rightToLeft);

    std::unordered_map<Key, TextMetrics, Hash> entries_;
};

}  // namespace engine
