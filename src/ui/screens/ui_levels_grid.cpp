/*
 * Fills a page of level slots from a world's data and the saved step counts, and turns a press on
 * a slot into a change of scene. FillLevels reuses the same slots for whatever range of levels it
 * is given, while Start hooks their buttons. LoadLevel then ends the page's part by closing the
 * slots and starting the transition.
 */
#include "ui/screens/ui_levels_grid.hpp"

#include "engine/scene_object.hpp"
#include "progress/levels_list.hpp"
#include "progress/save_load_manager.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"
#include "ui/ui_scene_transitions.hpp"

namespace tandem {

void UI_LevelsGrid::Start() {
    // A press runs the slot's own response first (it sets the current level), then this.
    engine::Ref<UI_LevelsGrid> self(this);
    for (auto& button : myButtons) {
        if (!button || !button->levelButton) continue;
        button->levelButton->onClick.AddListener([self] {
            if (self) self->LoadLevel();
        });
    }
}

void UI_LevelsGrid::FillLevels(int startingLevel, const LevelsList& world,
                               S_UserSettings* /*userSettings*/) {
    int count = world.GetNumberOfLevels();
    int furthest = furthestLevelReached ? furthestLevelReached->value : 0;
    SaveLoadManager& saves = SaveLoadManager::Instance(engine());
    for (size_t i = 0; i < myButtons.size(); ++i) {
        UI_LevelButton* button = myButtons[i].get();
        if (!button) continue;
        // Levels are numbered from 1. With startingLevel 5 in a world of 6 levels, the first two
        // slots show 5 and 6 and later ones disappear.
        int number = startingLevel + static_cast<int>(i);
        if (number > count) {
            button->Disappear();
            continue;
        }
        // Level 1 stays open even when furthestLevelReached is missing or 0.
        bool accessible = furthest >= number || number == 1;
        // Optimum steps are indexed from 0, saved steps by level number: level 5 reads index 4 but
        // loads number 5.
        button->FillIn(number, world.GetOptimumNumberOfSteps(number - 1), accessible,
                       saves.LoadNumberOfSteps(world.FallbackWorldTitle(), number));
    }
}

void UI_LevelsGrid::FadeIn() {
    FadeGroupShown(fade_, myCanvasGroup.get(), true, FadingTime);
}

void UI_LevelsGrid::FadeOut() {
    FadeGroupShown(fade_, myCanvasGroup.get(), false, FadingTime);
}

void UI_LevelsGrid::StopTweens() {
    auto& tweens = engine().Get<engine::TweenManager>();
    tweens.KillTweensOf(gameObject());
    if (myCanvasGroup) tweens.KillTweensOf(myCanvasGroup->gameObject());
    if (myTransform) tweens.KillTweensOf(myTransform->gameObject());
}

void UI_LevelsGrid::LoadLevel() {
    // Closed before the transition, so a second press cannot ask for it again.
    for (auto& button : myButtons)
        if (button) SetPressable(button->levelButton.get(), false);
    if (UI_SceneTransitions* transitions = UI_SceneTransitions::Instance())
        transitions->AnimateIn(1);
}

}  // namespace tandem
