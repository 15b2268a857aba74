#pragma once

#include <string>
#include <vector>

#include "colors/color_mat_label.hpp"
#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace engine {
class Material;
}

namespace tandem {

class ColorPalette;

// One shared material and the labels its colours follow.
struct MatColorMatLabel {
    std::string name;  // an authoring caption
    engine::Ref<engine::Material> targetMaterial;
    std::vector<ColorMatLabel> colors;

    void EnableMaterial();
    void DisableMaterial();
    void ManualRecolor(const ColorPalette& newPalette);
};

// An authored set of material recolourings that several scenes share.
class MaterialsRecolorList : public engine::Asset {
  public:
    std::vector<MatColorMatLabel> materials;
};

}  // namespace tandem
