#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class DataAssetsList;
class MaterialColorLerp;
class RealtimeSObject;
class SInt;
class S_ColorPalette;

// The theme switcher of a scene: at the end of its first frame, once every component has
// started (the saved palette included), it activates the held palette and blends the sky towards
// the current world's sky. When disabled it turns off the palette it activated.
class ColorMaster : public engine::Component {
  public:
    engine::Ref<RealtimeSObject> colorPaletteHolder;
    engine::Ref<MaterialColorLerp> skyboxMaterialChanger;
    engine::Ref<DataAssetsList> worlds;
    engine::Ref<SInt> currentWorldIndex;

    void ChangePalette(S_ColorPalette& newPalette);
    S_ColorPalette* activePalette() const { return colorPalette.get(); }

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    engine::Routine ApplyAtEndOfFrame();
    engine::Ref<S_ColorPalette> colorPalette;
};

}  // namespace tandem
