#pragma once

#include <array>

#include "core/data_assets_list.hpp"
#include "core/s_bool.hpp"
#include "core/s_int.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"
#include "ui/screens/ui_level_select_screen.hpp"
#include "ui/screens/ui_world_entity.hpp"

namespace tandem {

// One world at a time as a card; worlds beyond the furthest reached stay closed. Choosing a
// world (or its bonus world) fills the level select and slides the whole screen over to it.
class WorldSelectScreen : public engine::Component {
  public:
    engine::Ref<engine::Button> PreviousButton;
    engine::Ref<engine::Button> NextButton;
    engine::Ref<UI_LevelSelectScreen> levelSelectScreen;
    engine::Ref<engine::SceneObject> PreviousIndicator;
    engine::Ref<engine::SceneObject> NextIndicator;
    engine::Ref<DataAssetsList> Worlds;
    engine::Ref<SBool> isBonusWorld;
    std::array<engine::Ref<UI_WorldEntity>, 2> WorldEntities;
    engine::Ref<SInt> recentlyVisistedWorld;
    engine::Ref<SInt> maxVisistedWorld;
    engine::Vec2 WorldSelectPosition{1080, 0};
    engine::Vec2 LevelSelectPositon{0, 4160};
    float transitionTime = 1;
    float worldsTransitionTime = 0.6f;
    engine::Ease transitionEase = engine::Ease::OutQuad;

    void NextWorld();
    void PreviousWorld();
    void CheckNavButtons();
    void GoToLevelSelect();
    void BackToWorldSelect();
    // The cards' response to the language event.
    void RefreshLanguage();

    int selectedWorldUI() const { return selectedWorldUI_; }
    UI_WorldEntity* CurrentCard() const { return WorldEntities[size_t(selectedWorldUI_ % 2)].get(); }
    engine::Vec2 originalPosition() const { return originalPosition_; }

  protected:
    void Start() override;

  private:
    int WorldCount() const;
    UI_WorldEntity* SpareCard() const {
        return WorldEntities[size_t((selectedWorldUI_ + 1) % 2)].get();
    }
    void LockCheck(UI_WorldEntity& card);
    void Step(int direction);
    void MoveScreen(engine::Vec2 to);

    engine::Ref<engine::RectTransform> myTransform;
    engine::Vec2 originalPosition_;
    int selectedWorldUI_ = 0;
    engine::TweenHandle moveX_, moveY_;
};

}  // namespace tandem
