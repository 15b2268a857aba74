#pragma once

#include <string>

#include "colors/recolorable.hpp"
#include "engine/ref.hpp"

namespace engine {
class Material;
}

namespace tandem {

class S_ColorLabel;

// A material colour that follows a label, lightened, darkened and boosted on the way.
class ColorMatLabel : public Recolorable {
  public:
    // The material's colour property; empty means the main colour.
    std::string colorName;
    engine::Ref<S_ColorLabel> colorLabel;

    // Each channel: + addWhite, clamp to 0..1, - addBlack, clamp; then x (hdrMultiplyer + 1)
    // when hdrMultiplyer is not 0. Alpha is the palette colour's.
    static engine::Color Adjust(engine::Color c, float addWhite, float addBlack, int hdrMultiplyer);

    void Recolor(engine::Color newColor) override;
    void EnableColor(engine::Material& myMaterial);
    void DisableColor();

    engine::Material* referenceMaterial() const { return myReferenceMaterial.get(); }

  private:
    engine::Ref<engine::Material> myReferenceMaterial;
};

}  // namespace tandem
