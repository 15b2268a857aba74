#pragma once

#include <cstdint>

#include "engine/asset.hpp"

namespace tandem {

// A shared integer: one component publishes it, others read it.
class IntValue : public engine::Asset {
  public:
    int32_t value = 0;
};

}  // namespace tandem
