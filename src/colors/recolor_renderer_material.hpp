#pragma once

#include <vector>

#include "colors/color_mat_label.hpp"
#include "engine/component.hpp"

namespace tandem {

// Registers the colours of its own object's material copy (MeshRenderer or LineRenderer) while
// enabled, so other objects sharing the material asset are left alone.
class RecolorRendererMaterial : public engine::Component {
  public:
    std::vector<ColorMatLabel> colors;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tandem
