#include "engine/random.hpp"

#include <cmath>

namespace engine {

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // A closed interval: draw 2^24 + 1 equally spaced points so both ends can come out.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> d(0, kSteps);
    float t = static_cast<float>(d(gen_)) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen_);
}

}  // namespace engine
