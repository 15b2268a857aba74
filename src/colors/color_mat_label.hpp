#pragma once

#include <string>

#include "colors/recolorable.hpp"
#include "engine/ref.hpp"

namespace engine {
class Material;
}

namespace tandem {

class ColorLabel;

// A material colour that follows a label, lightened, darkened and boosted on the way.
class ColorMatLabel : public Recolorable {
  public:
    // The material's colour property; empty means the main colour.
    std::string colorName;
    engine::Ref<ColorLabel> colorLabel;

    // Each channel: + addWhite, clamp to 0..1, - addBlack, clamp; then x (hdrMultiplier + 1)
    // when hdrMultiplier is not 0. Alpha is the palette colour's.
    static engine::Color Adjust(engine::Color c, float addWhite, float addBlack, int hdrMultiplier);

    void Recolor(engine::Color newColor) override;
    void EnableColor(engine::Material& material);
    void DisableColor();

    engine::Material* referenceMaterial() const { return referenceMaterial_.get(); }

  private:
    engine::Ref<engine::Material> referenceMaterial_;
};

}  // namespace tandem
