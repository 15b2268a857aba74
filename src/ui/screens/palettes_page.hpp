#pragma once

#include <array>
#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"
#include "localization/localized_text_object.hpp"
#include "ui/screens/palette_items_holder.hpp"

namespace tandem {

class ColorPalette;
class PalettesList;
class UserSettings;

// Every palette, four to a page, on two pages that take turns like the level select's. An owned
// palette is equipped with one press; special-date palettes come last, and only once owned.
class PalettesPage : public engine::Component {
  public:
    static constexpr int kPalettesPerPage = 4;

    engine::Ref<UserSettings> userSettings;
    engine::Ref<PalettesList> allPalettes;
    engine::Ref<LocalizedTextObject> howToLocalized;
    std::array<engine::Ref<PaletteItemsHolder>, 2> paletteItemsHolders;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::SceneObject> previousIndicator;
    engine::Ref<engine::SceneObject> nextIndicator;
    engine::Ref<engine::Text> howToText;
    engine::Vec2 levelPageDirection{1920, 0};
    float transitionTime = 0.5f;
    engine::Ease transitionEase = engine::Ease::OutQuad;

    void StartingPage();
    void NextPage();
    void PreviousPage();
    void UpdateLanguage();

    int selectedPage() const { return selectedPage_; }
    int firstPaletteInPage() const { return firstPaletteInPage_; }

    // The palettes the pages list, in page order: every palette but the special-date ones the
    // player has not been given, so no page is ever empty.
    std::vector<ColorPalette*> Listed() const;

  private:
    void FillVisiblePage();
    void CheckNavigation();
    void Turn(int step);
    void StopPageTweens();

    int selectedPage_ = 0;
    int firstPaletteInPage_ = 0;
};

}  // namespace tandem
