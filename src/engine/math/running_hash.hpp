#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/math/vector.hpp"

namespace engine {

// A 64-bit running hash of the values fed to it, each value mixed in whole, so that a change
// anywhere, in any single bit, gives another result. What the renderers use to tell whether a
// picture, or one surface of it, is the same as last time.
class RunningHash {
  public:
    uint64_t value() const { return h_; }

    void Add(uint64_t v) {
        h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0xff51afd7ed558ccdull;
        h_ ^= h_ >> 33;
    }
    void Add(float f) { Add(uint64_t(std::bit_cast<uint32_t>(f))); }
    void Add(bool b) { Add(uint64_t(b)); }
    void Add(int i) { Add(uint64_t(int64_t(i))); }
    void Add(const void* p) { Add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const Mat4& m) {
        for (int i = 0; i < 16; ++i) Add(m.data()[i]);
    }
    void Add(std::string_view text) {
        Add(uint64_t(text.size()));
        uint64_t word = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            word = (word << 8) | uint8_t(text[i]);
            if (i % 8 == 7) Add(word), word = 0;
        }
        Add(word);
    }

  private:
    uint64_t h_ = 0x84222325cbf29ce4ull;
};

}  // namespace engine
