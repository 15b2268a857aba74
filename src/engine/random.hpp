#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Seedable random source. Float ranges include both ends; integer ranges include the lower end
// and exclude the upper one.
class Random {
  public:
    explicit Random(uint64_t seed = std::random_device{}()) : gen_(seed) {}

    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Uniform in [min, max], both ends reachable.
    float Range(float min, float max);
    // Uniform in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace engine
