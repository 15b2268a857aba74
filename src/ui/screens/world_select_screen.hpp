#pragma once

#include <array>

#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"
#include "ui/screens/level_select_screen.hpp"
#include "ui/screens/world_entity.hpp"

namespace tandem {

// One world at a time as a card; worlds beyond the furthest reached stay closed. Choosing a
// world (or its bonus world) fills the level select and slides the whole screen over to it.
class WorldSelectScreen : public engine::Component {
  public:
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<LevelSelectScreen> levelSelectScreen;
    engine::Ref<engine::SceneObject> previousIndicator;
    engine::Ref<engine::SceneObject> nextIndicator;
    engine::Ref<DataAssetsList> worlds;
    engine::Ref<BoolValue> isBonusWorld;
    std::array<engine::Ref<WorldEntity>, 2> worldEntities;
    engine::Ref<IntValue> recentlyVisistedWorld;
    engine::Ref<IntValue> maxVisistedWorld;
    engine::Vec2 worldSelectPosition{1080, 0};
    engine::Vec2 levelSelectPosition{0, 4160};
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
    WorldEntity* CurrentCard() const { return worldEntities[size_t(selectedWorldUI_ % 2)].get(); }
    engine::Vec2 originalPosition() const { return originalPosition_; }

  protected:
    void Start() override;

  private:
    int WorldCount() const;
    WorldEntity* SpareCard() const {
        return worldEntities[size_t((selectedWorldUI_ + 1) % 2)].get();
    }
    void LockCheck(WorldEntity& card);
    void Step(int direction);
    void MoveScreen(engine::Vec2 to);

    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Vec2 originalPosition_;
    int selectedWorldUI_ = 0;
    engine::TweenHandle moveX_, moveY_;
};

}  // namespace tandem
