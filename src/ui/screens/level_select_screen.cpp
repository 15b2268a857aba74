/*
 * Shows a world's levels in pages of four and turns between them. SetWorld stores the world,
 * titles it and calls StartingPage, which picks the page of the player's current level and puts
 * one grid in view and the other aside. Each turn then swaps the roles of the two grids, refilling
 * the incoming one before it slides in. firstLevelInPage_ counts levels from 1 and drives both the
 * filling and the state of the arrows.
 */
#include "ui/screens/level_select_screen.hpp"

#include <algorithm>

#include "engine/scene_object.hpp"
#include "progress/levels_list.hpp"
#include "progress/save_load_manager.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

// Expects n of at least 1. Whole division puts a multiple of four one page too far, hence the
// correction: 4 gives page 1, lowered to 0, so the result is 1, while 5 keeps page 1 and gives 5.
int LevelSelectScreen::GetSequenceAt(int n) {
    int page = n / 4;
    if (n % 4 == 0) page -= 1;
    return page * 4 + 1;
}

LevelsGrid* LevelSelectScreen::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(levelPages.size())) return nullptr;
    return levelPages[size_t(index)].get();
}

void LevelSelectScreen::SetWorld(LevelsList& world) {
    // Stored first, because RefreshLanguage and StartingPage both read world_ and return early
    // without it.
    world_ = world;
    RefreshLanguage();
    if (worldImage) worldImage->sprite = world.worldImage;
    StartingPage();
}

void LevelSelectScreen::RefreshLanguage() {
    LevelsList* world = world_.get();
    Language* language = CurrentLanguage(engine());
    if (!world || !language || !worldTitle) return;
    language->ChangeFonts({worldTitle.get()});
    worldTitle->text = world->WorldTitle(*language);
}

void LevelSelectScreen::StartingPage() {
    LevelsList* world = world_.get();
    if (!world) return;
    selectedPage_ = 0;
    int count = world->GetNumberOfLevels();
    // A finished world stores one past its last level as its current level: the page and the
    // progress stay within the world's levels.
    SaveLoadManager& saves = engine().Get<SaveLoadManager>();
    int current = saves.CurrentLevel(world->FallbackWorldTitle());
    // In a world of 30 levels a stored 31 is clamped to 30, whose page starts at 29. The inner max
    // keeps the upper bound at 1 or more for an empty world, since std::clamp needs its bounds in
    // order.
    firstLevelInPage_ = GetSequenceAt(std::clamp(current, 1, std::max(count, 1)));
    // The header counts the levels won, whichever the player happens to stand at.
    std::vector<int> steps = saves.LoadWorldLevelsSteps(*world);
    // A step count of 0 means the level is not won yet.
    int won =
        static_cast<int>(std::count_if(steps.begin(), steps.end(), [](int n) { return n > 0; }));
    if (worldProgress) worldProgress->text = TwoDigits(won) + "/" + TwoDigits(count);
    // Slides still running would go on moving the grids after they are placed below.
    for (int i = 0; i < static_cast<int>(levelPages.size()); ++i)
        if (LevelsGrid* page = Page(i)) page->StopTweens();
    if (LevelsGrid* visible = Page(selectedPage_)) {
        visible->FillLevels(firstLevelInPage_, *world, user.get());
        if (visible->rectTransform) visible->rectTransform->SetAnchoredPosition({0, 0});
        visible->FadeIn();
    }
    if (LevelsGrid* other = Page(static_cast<int>(levelPages.size()) - 1 - selectedPage_)) {
        if (other->rectTransform)
            other->rectTransform->SetAnchoredPosition({levelPageDirection.x, 0});
        SetGroupNow(other->canvasGroup.get(), false);
    }
    CheckButtons();
}

void LevelSelectScreen::CheckButtons() {
    int count = world_ ? world_->GetNumberOfLevels() : 0;
    // True while a level exists past the fourth slot: with 8 levels, page 1 gives 4 <= 7 and can
    // go on, page 5 gives 8 <= 7 and cannot.
    SetPressable(nextButton.get(), firstLevelInPage_ + 3 <= count - 1);
    SetPressable(previousButton.get(), firstLevelInPage_ >= 5);
}

void LevelSelectScreen::Turn(int step) {
    LevelsList* world = world_.get();
    if (!world || levelPages.size() < 2) return;
    // The sign sets the direction: with the default 1920, a step of 1 sends the old page to -1920
    // and brings the new one in from 1920, and a step of -1 mirrors both.
    float away = levelPageDirection.x * static_cast<float>(step);
    // Only this screen's pages stop where they are; every other tween of the game goes on.
    for (int i = 0; i < static_cast<int>(levelPages.size()); ++i)
        if (LevelsGrid* page = Page(i)) page->StopTweens();
    if (LevelsGrid* leaving = Page(selectedPage_)) {
        if (leaving->rectTransform)
            MoveAnchoredAxis(*leaving->rectTransform, 0, -away, transitionTime)
                .SetEase(transitionEase);
        leaving->FadeOut();
    }
    // Either direction flips between 0 and 1. The abs matters going back from 0, because -1 % 2 is
    // -1 in C++.
    selectedPage_ = step > 0 ? (selectedPage_ + 1) % 2 : std::abs(selectedPage_ - 1) % 2;
    firstLevelInPage_ += kLevelsPerPage * step;
    if (LevelsGrid* coming = Page(selectedPage_)) {
        coming->FillLevels(firstLevelInPage_, *world, user.get());
        if (coming->rectTransform) {
            coming->rectTransform->SetAnchoredPosition({away, 0});
            MoveAnchoredAxis(*coming->rectTransform, 0, 0, transitionTime).SetEase(transitionEase);
        }
        coming->FadeIn();
    }
}

void LevelSelectScreen::NextPage() {
    Turn(1);
}

void LevelSelectScreen::PreviousPage() {
    Turn(-1);
}

}  // namespace tandem
