#pragma once

#include "engine/asset.hpp"
#include "engine/math/color.hpp"

namespace tandem {

// A shared colour, opaque red until something writes it.
class ColorValue : public engine::Asset {
  public:
    engine::Color color = engine::Color::Red();
};

}  // namespace tandem
