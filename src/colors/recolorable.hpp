#pragma once

#include <cstdint>

#include "engine/math/color.hpp"
#include "engine/ref.hpp"

namespace tandem {

// A target that follows a colour label: a material colour, a text colour or a colour variable.
// The three adjustments are authored per target; only material targets use them.
class Recolorable : public engine::Trackable {
  public:
    float addWhite = 0;
    float addBlack = 0;
    int32_t hdrMultiplier = 0;

    virtual void Recolor(engine::Color newColor) = 0;
};

}  // namespace tandem
