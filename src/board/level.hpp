#pragma once

#include <cstdint>

#include "board/level_image.hpp"
#include "engine/asset.hpp"

namespace tandem {

// One level: its picture and the number of steps of a perfect solution.
class Level : public engine::Asset {
  public:
    LevelImage levelMap;
    int32_t optimumNumOfSteps = 0;
};

}  // namespace tandem
