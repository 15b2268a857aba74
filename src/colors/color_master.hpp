#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class DataAssetsList;
class MaterialColorLerp;
class AssetHolder;
class IntValue;
class ColorPalette;

// The theme switcher of a scene: at the end of its first frame, once every component has
// started (the saved palette included), it activates the held palette and blends the sky towards
// the current world's sky. When disabled it turns off the palette it activated.
class ColorMaster : public engine::Component {
  public:
    engine::Ref<AssetHolder> colorPaletteHolder;
    engine::Ref<MaterialColorLerp> skyboxMaterialChanger;
    engine::Ref<DataAssetsList> worlds;
    engine::Ref<IntValue> currentWorldIndex;

    void ChangePalette(ColorPalette& newPalette);
    ColorPalette* activePalette() const { return colorPalette_.get(); }

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    engine::Routine ApplyAtEndOfFrame();
    engine::Ref<ColorPalette> colorPalette_;
};

}  // namespace tandem
