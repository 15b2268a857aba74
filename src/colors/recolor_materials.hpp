#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class S_ColorPalette;
class S_MaterialsRecolorList;

// Registers every material of a shared recolouring list while enabled (unless doItManually).
class RecolorMaterials : public engine::Component {
  public:
    bool doItManually = false;
    engine::Ref<S_MaterialsRecolorList> materialsList;

    void ManualRecolor(const S_ColorPalette& newPalette);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tandem
