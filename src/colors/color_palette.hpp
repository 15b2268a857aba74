#pragma once

#include <vector>

#include "colors/color_label_association.hpp"
#include "colors/palette_world_object.hpp"
#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace tandem {

class LocalizedTextObject;
class ColorLabel;

// A palette: one colour per colour label, a localised name and description, and its reward and
// special-date data. Identified everywhere by its asset name.
class ColorPalette : public engine::Asset {
  public:
    engine::Ref<LocalizedTextObject> paletteName;
    engine::Ref<LocalizedTextObject> description;
    PaletteWorldObject paletteData;
    // Associations keep their address for the palette's life: hooks are tagged with it.
    std::vector<ColorLabelAssociation> colors;

    // Activates the palette: each association hooks its label and recolours its targets.
    void Recolor() const;
    // Removes the palette's hooks; targets keep their colours.
    void TurnOff() const;
    // The colour of the first association of `label`; black when there is none.
    engine::Color GetColor(const ColorLabel& label) const;
};

}  // namespace tandem
