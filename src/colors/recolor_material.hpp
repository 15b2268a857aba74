#pragma once

#include <vector>

#include "colors/color_mat_label.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class Material;
}

namespace tandem {

class ColorPalette;

// Sets a material's colours from a palette, channel by label, without the targets' adjustments.
void ManualRecolorMaterial(engine::Material& material, const std::vector<ColorMatLabel>& colors,
                           const ColorPalette& newPalette);

// Registers a shared material's colours on their labels while enabled; or, with doItManually,
// recolours it only when asked (a preview or an icon showing one palette).
class RecolorMaterial : public engine::Component {
  public:
    bool doItManually = false;
    engine::Ref<engine::Material> targetMaterial;
    std::vector<ColorMatLabel> colors;

    // Every listed property of targetMaterial takes the palette's colour of its label as it
    // stands (black for a label the palette lacks).
    void ManualRecolor(const ColorPalette& newPalette);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tandem
