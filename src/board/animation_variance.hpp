#pragma once

#include "engine/asset.hpp"

namespace tandem {

// The range each run of an animation draws its duration from (seconds, both ends included).
class AnimationVariance : public engine::Asset {
  public:
    float animationMinTime = 0.2f;
    float animationMaxTime = 0.4f;
};

}  // namespace tandem
