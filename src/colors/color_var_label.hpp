#pragma once

#include "colors/recolorable.hpp"
#include "engine/ref.hpp"

namespace tandem {

class S_ColorLabel;
class SColor;

// A shared colour variable that takes the label's colour unchanged.
class ColorVarLabel : public Recolorable {
  public:
    engine::Ref<S_ColorLabel> colorLabel;
    engine::Ref<SColor> myColorVariable;

    void Recolor(engine::Color newColor) override;
    void EnableColor();
    void DisableColor();
};

}  // namespace tandem
