#pragma once

#include <vector>

#include "core/int_value.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"
#include "ui/screens/level_button.hpp"

namespace tandem {

class LevelsList;
class UserSettings;

// One page of the level select: four level slots that fade and slide as a whole.
class LevelsGrid : public engine::Component {
  public:
    std::vector<engine::Ref<LevelButton>> buttons;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadingTime = 1;
    engine::Ref<IntValue> furthestLevelReached;

    void FillLevels(int startingLevel, const LevelsList& world, UserSettings* userSettings);
    void FadeIn();
    void FadeOut();
    // Every button of the page stops taking presses, and the play scene is asked for.
    void LoadLevel();
    // Stops this page's own slides and fades where they stand.
    void StopTweens();

  protected:
    void Start() override;

  private:
    engine::TweenHandle fade_;
};

}  // namespace tandem
