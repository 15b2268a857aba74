/*
 * Keeps the step counter and the permanent level label of the play scene up to date.
 * ChangeStepsCount reads the shared step count, finds the optimum through the current world and
 * level, formats both and jolts the counter. ShowLevelTitle fades the title in and copies its text
 * to the label, which Start has cleared.
 */
#include "ui/screens/game_ui_manager.hpp"

#include <cstdio>

#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/canvas/layout_rebuilder.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/scene_object.hpp"
#include "engine/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "progress/levels_list.hpp"
#include "ui/screens/level_title.hpp"

namespace tandem {

// An optimum of 0 means none is known, so no excess is shown: 3 steps give 03/00, not +3.
std::string GameUIManager::StepsText(int steps, int optimum) {
    char text[80];
    // Past the optimum the steps over it show as they happen.
    if (steps > optimum && optimum > 0)
        std::snprintf(text, sizeof text, "%02d<size=50%%>/%02d +%d</size>", steps, optimum,
                      steps - optimum);
    else
        std::snprintf(text, sizeof text, "%02d<size=50%%>/%02d</size>", steps, optimum);
    return text;
}

void GameUIManager::Start() {
    if (alwaysOnLevelNumber) alwaysOnLevelNumber->text.clear();
    ChangeStepsCount();
}

void GameUIManager::OnDisable() {
    // The count lives in a shared variable that Start reads at once, so it is cleared on the way
    // out.
    if (stepsCount) stepsCount->value = 0;
}

int GameUIManager::Optimum() const {
    LevelsList* world =
        worlds && currentWorld ? worlds->At<LevelsList>(currentWorld->value) : nullptr;
    // A world without bonus levels leaves this null, and the optimum is then 0.
    if (world && bonusWorld && bonusWorld->value) world = world->bonusLevels.get();
    if (!world) return 0;
    // Out of range: 0, and the world logs the error.
    return world->GetOptimumNumberOfSteps((currentLevel ? currentLevel->value : 1) - 1);
}

void GameUIManager::ChangeStepsCount() {
    engine::Text* counter = stepsCountText.get();
    if (!counter) return;
    // Every jolt starts from the counter's place at rest, however quickly the steps come.
    engine::Transform& t = counter->transform();
    if (punch_) {
        punch_.Kill();
        t.localPosition = counterRest_;
    }
    if (auto* parent = counter->rectTransform().parentRect())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    counter->text = StepsText(stepsCount ? stepsCount->value : 0, Optimum());
    // Read after the layout rebuild and before the new punch; a position taken in mid-jolt would
    // let the counter drift with each step.
    counterRest_ = t.localPosition;
    punch_ = engine::PunchPosition(t, {0, textPunchStrength, 0}, stepTextPunchDuration,
                                   stepTextPunchVibrato, stepTextPunchElasticity, false);
}

void GameUIManager::ShowLevelTitle() {
    LevelTitle* title = levelTitle.get();
    if (!title) return;
    // The stored world counts from 0 and the level from 1, so only the world is raised: world 0,
    // level 3 is shown as 1 and 3.
    title->FadeIn((currentWorld ? currentWorld->value : 0) + 1,
                  currentLevel ? currentLevel->value : 1);
    if (alwaysOnLevelNumber && title->worldText) alwaysOnLevelNumber->text = title->worldText->text;
}

}  // namespace tandem
