#pragma once

#include "colors/recolorable.hpp"
#include "engine/ref.hpp"

namespace tandem {

class ColorLabel;
class ColorValue;

// A shared colour variable that takes the label's colour unchanged.
class ColorVarLabel : public Recolorable {
  public:
    engine::Ref<ColorLabel> colorLabel;
    engine::Ref<ColorValue> colorVariable;

    void Recolor(engine::Color newColor) override;
    void EnableColor();
    void DisableColor();
};

}  // namespace tandem
