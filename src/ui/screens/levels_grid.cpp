/*
 * Fills one page of level slots, fades it and starts the chosen level. LevelSelectScreen calls
 * FillLevels before it shows the page, and StopTweens before it moves it. FadeIn and FadeOut share
 * the handle fade_.
 */
#include "ui/screens/levels_grid.hpp"

#include "core/live_component.hpp"
#include "engine/scene_object.hpp"
#include "progress/levels_list.hpp"
#include "progress/save_load_manager.hpp"
#include "ui/scene_transitions.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

void LevelsGrid::Start() {
    // A press runs the slot's own response first (it sets the current level), then this.
    engine::Ref<LevelsGrid> self(this);
    // The listener holds a Ref and tests it, since the button may outlive this grid.
    for (auto& button : buttons) {
        if (!button || !button->levelButton) continue;
        button->levelButton->onClick.AddListener([self] {
            if (self) self->LoadLevel();
        });
    }
}

void LevelsGrid::FillLevels(int startingLevel, const LevelsList& world,
                            UserSettings* /*userSettings*/) {
    int count = world.GetNumberOfLevels();
    int furthest = furthestLevelReached ? furthestLevelReached->value : 0;
    SaveLoadManager& saves = engine().Get<SaveLoadManager>();
    for (size_t i = 0; i < buttons.size(); ++i) {
        LevelButton* button = buttons[i].get();
        if (!button) continue;
        int number = startingLevel + static_cast<int>(i);
        // In a world of 30 levels, the page from 29 fills two slots and empties those for 31 and
        // 32.
        if (number > count) {
            button->Disappear();
            continue;
        }
        // Level 1 is open even when no furthest level is recorded.
        bool accessible = furthest >= number || number == 1;
        // Levels count from 1, but the optimum steps are looked up from 0.
        button->FillIn(number, world.GetOptimumNumberOfSteps(number - 1), accessible,
                       saves.LoadNumberOfSteps(world.FallbackWorldTitle(), number));
        // Follows FillIn, which activates every child of the slot, the hint mark included.
        button->ShowHintsUsed(saves.LoadHintsUsed(world.FallbackWorldTitle(), number));
    }
}

void LevelsGrid::FadeIn() {
    FadeGroupShown(fade_, canvasGroup.get(), true, fadingTime);
}

void LevelsGrid::FadeOut() {
    FadeGroupShown(fade_, canvasGroup.get(), false, fadingTime);
}

void LevelsGrid::StopTweens() {
    auto& tweens = engine().Get<engine::TweenManager>();
    // Tweens are stopped by object, because the screen that starts the slides keeps no handle to
    // them. The group and the rectangle may sit on other objects than the grid itself.
    tweens.KillTweensOf(gameObject());
    if (canvasGroup) tweens.KillTweensOf(canvasGroup->gameObject());
    if (rectTransform) tweens.KillTweensOf(rectTransform->gameObject());
}

void LevelsGrid::LoadLevel() {
    // Blocks a second press, which could pick another level while the transition runs.
    for (auto& button : buttons)
        if (button) SetPressable(button->levelButton.get(), false);
    if (SceneTransitions* transitions = FindLive<SceneTransitions>(engine()))
        transitions->AnimateIn(1);
}

}  // namespace tandem
