#pragma once

#include <vector>

#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/template.hpp"
#include "ui/screens/palette_item.hpp"

namespace tandem {

class UserSettings;

// One page of the palettes page: up to four entries, faded and slid as a whole.
class PaletteItemsHolder : public engine::Component {
  public:
    std::vector<engine::Ref<PaletteItem>> paletteItems;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Builds one more entry (the objects cannot be copied, so entries come from their template).
    engine::Ref<engine::Template> itemTemplate;

    void FillInPage(UserSettings& userSettings, std::vector<ColorPalette*> palettes);
    void SelectItem(UserSettings& userSettings, PaletteItem& paletteSelected);
    // Shows exactly `requiredCount` entries, making more from the template, under the first
    // entry's parent, when there are too few.
    void CheckItemsCount(int requiredCount);
    void StopTweens();

  protected:
    void Awake() override;

  private:
    engine::Ref<Language> lang_;
};

}  // namespace tandem
