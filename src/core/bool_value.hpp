#pragma once

#include "engine/asset.hpp"

namespace tandem {

// A shared flag: one component publishes it, others read it.
class BoolValue : public engine::Asset {
  public:
    bool value = false;
};

}  // namespace tandem
