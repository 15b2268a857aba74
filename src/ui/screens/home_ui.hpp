#pragma once

#include <string>

#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"

namespace engine {
class Material;
}

namespace tandem {

class MaterialColorLerp;

// Integer page offsets of the menu canvas.
struct PageOffset {
    int x = 0, y = 0;
};

// The first screen of the menu: loads the saved data, sets the sky, and moves between the menu
// pages, which lie side by side on one large canvas (`ParentCanvas` slides by whole screens).
class HomeUI : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> parentCanvas;
    engine::Vec2 screenSize{1080, 1920};
    float menuTransitionTime = 1;
    engine::Ease transitionEase = engine::Ease::OutQuad;
    PageOffset worldsPageOffset{-1, 0};
    PageOffset optionsPageOffset{1, 0};
    PageOffset storePageOffset{0, -1};
    engine::Ref<engine::Text> playButtonText;
    // The button that holds playButtonText.
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> colorsButtonTXT;
    engine::Ref<engine::Button> colorsButton;
    engine::Ref<engine::Button> worldsButton;
    std::string moreGamesUrl;
    std::string twitter;
    std::string instagram;
    engine::Ref<MaterialColorLerp> skyboxMaterialChanger;
    engine::Ref<engine::Material> homeMaterial;
    bool useHomeMaterial = false;
    engine::Ref<DataAssetsList> allWorlds;
    engine::Ref<IntValue> currentWorldIndex;
    engine::Ref<engine::Text> byOrlenbyText;
    engine::Ref<LocalizedTextObject> byOrlenbyObject;
    // The labels of the worlds and options buttons, relabelled with the language.
    engine::Ref<engine::Text> worldsButtonTXT;
    engine::Ref<engine::Text> moreGamesButtonTXT;

    void ContinueButton();
    void WorldsButton() { GoToPage(worldsPageOffset); }
    void OptionsButton() { GoToPage(optionsPageOffset); }
    void StoreButton() { GoToPage(storePageOffset); }
    void GoToPage(PageOffset pageDirection);
    void BackHomeButton();
    void MoreGamesButton();
    void TwitterButton();
    void InstagramButton();
    void UpdateLanguage();
    void ChangeSkybox();
    void PlayButtonTextUpdate(const Language& lang);

    // The page in view, from the canvas's position (its target while it slides).
    PageOffset pageInView() const { return target_; }

  protected:
    void Start() override;

  private:
    void MoveCanvasAxis(int axis, float to);

    engine::TweenHandle moveX_, moveY_;
    PageOffset target_;
};

}  // namespace tandem
