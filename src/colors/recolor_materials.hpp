#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class ColorPalette;
class MaterialsRecolorList;

// Registers every material of a shared recolouring list while enabled (unless doItManually).
class RecolorMaterials : public engine::Component {
  public:
    bool doItManually = false;
    engine::Ref<MaterialsRecolorList> materialsList;

    void ManualRecolor(const ColorPalette& newPalette);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tandem
