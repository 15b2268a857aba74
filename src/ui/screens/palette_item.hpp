#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class Language;
class RecolorMaterial;
class ColorPalette;

// One palette on the palettes page: a preview in the palette's own colours, its name and
// description, a lock while not owned and a highlight while equipped.
class PaletteItem : public engine::Component {
  public:
    using Action = std::function<void()>;

    engine::Ref<ColorPalette> shownPalette;
    bool isOwned = false;
    bool isInUse = false;
    engine::Ref<RecolorMaterial> paletteMaterial;
    // Further swatches of the preview, each with its own material (one colour label each).
    std::vector<engine::Ref<RecolorMaterial>> swatchMaterials;
    engine::Ref<engine::Button> itemButton;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> lockImage;

    void FillInItem(ColorPalette& palette, const Language& lang, bool owned, bool inUse,
                    Action onClicked);
    void RefreshItem(bool owned, bool inUse);
    void SetInUse(bool inUse);
    void ClickOnItem();
    bool hasClickAction() const { return static_cast<bool>(clickAction_); }

  private:
    Action clickAction_;
};

}  // namespace tandem
