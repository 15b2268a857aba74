#pragma once

#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace tandem {

class DataAssetsList;
class BoolValue;
class IntValue;
class LevelTitle;

// The heads-up display of the play scene: the step counter "07/12" (the slash and the optimum at
// half size; past the optimum "14/12 +2", the steps over it), which jolts upwards each time it
// changes, and the level title, which slides in when
// a level begins and stays on screen as a permanent copy.
class GameUIManager : public engine::Component {
  public:
    engine::Ref<LevelTitle> levelTitle;
    engine::Ref<engine::Text> alwaysOnLevelNumber;
    engine::Ref<engine::Text> stepsCountText;
    engine::Ref<IntValue> stepsCount;
    float textPunchStrength = 20;
    float stepTextPunchDuration = 0.3f;
    int stepTextPunchVibrato = 6;
    float stepTextPunchElasticity = 0.5f;
    engine::Ref<IntValue> currentLevel;
    engine::Ref<IntValue> currentWorld;
    engine::Ref<DataAssetsList> worlds;
    engine::Ref<BoolValue> bonusWorld;

    // The counter's text for `steps` of an optimum of `optimum`.
    static std::string StepsText(int steps, int optimum);

    void ChangeStepsCount();
    void ShowLevelTitle();

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    int Optimum() const;

    engine::TweenHandle punch_;
    engine::Vec3 counterRest_;
};

}  // namespace tandem
