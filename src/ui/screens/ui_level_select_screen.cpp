/*
 * Shows one world's levels four at a time and slides between two page objects. SetWorld stores the
 * world and calls StartingPage, which opens the page holding the player's current level; Turn then
 * swaps the roles of pages 0 and 1. selectedPage_ says which object is in view, while
 * firstLevelInPage_ says which levels it shows, and the two change together.
 */
#include "ui/screens/ui_level_select_screen.hpp"

#include <algorithm>

#include "engine/scene_object.hpp"
#include "progress/levels_list.hpp"
#include "progress/save_load_manager.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

// Multiples of four need the step back: 8 / 4 is 2, but level 8 closes the page that starts at 5.
// Expects n of at least 1, since 0 would give -3.
int UI_LevelSelectScreen::GetSequenceAt(int n) {
    int page = n / 4;
    if (n % 4 == 0) page -= 1;
    return page * 4 + 1;
}

UI_LevelsGrid* UI_LevelSelectScreen::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(levelPages.size())) return nullptr;
    return levelPages[size_t(index)].get();
}

void UI_LevelSelectScreen::SetWorld(LevelsList& world) {
    // Set first, because both calls below read the world from myWorld.
    myWorld = world;
    RefreshLanguage();
    if (WorldImage) WorldImage->sprite = world.worldImage;
    StartingPage();
}

void UI_LevelSelectScreen::RefreshLanguage() {
    LevelsList* world = myWorld.get();
    Language* language = CurrentLanguage(engine());
    // A language event that arrives before any world is set changes nothing.
    if (!world || !language || !WorldTitle) return;
    language->ChangeFonts({WorldTitle.get()});
    WorldTitle->text = world->WorldTitle(*language);
}

void UI_LevelSelectScreen::StartingPage() {
    LevelsList* world = myWorld.get();
    if (!world) return;
    selectedPage_ = 0;
    int count = world->GetNumberOfLevels();
    // A finished world stores one past its last level as its current level: the page and the
    // progress stay within the world's levels.
    int current = SaveLoadManager::Instance(engine()).CurrentLevel(world->FallbackWorldTitle());
    // The inner max keeps the upper bound from falling below 1 in an empty world, which std::clamp
    // does not allow. With 12 levels and a stored 13 this gives 12, so the progress reads "12/12"
    // and the page starts at 9.
    firstLevelInPage_ = std::clamp(current, 1, std::max(count, 1));
    if (WorldProgress)
        WorldProgress->text = TwoDigits(firstLevelInPage_) + "/" + TwoDigits(count);
    firstLevelInPage_ = GetSequenceAt(firstLevelInPage_);
    // Running slides are stopped before the pages are placed, or they would overwrite the new
    // positions.
    for (int i = 0; i < static_cast<int>(levelPages.size()); ++i)
        if (UI_LevelsGrid* page = Page(i)) page->StopTweens();
    if (UI_LevelsGrid* visible = Page(selectedPage_)) {
        visible->FillLevels(firstLevelInPage_, *world, user.get());
        if (visible->myTransform) visible->myTransform->SetAnchoredPosition({0, 0});
        visible->FadeIn();
    }
    // With two pages this is index 1, set aside at LevelPageDirection.x and made transparent until
    // a turn brings it in.
    if (UI_LevelsGrid* other = Page(static_cast<int>(levelPages.size()) - 1 - selectedPage_)) {
        if (other->myTransform) other->myTransform->SetAnchoredPosition({LevelPageDirection.x, 0});
        SetGroupNow(other->myCanvasGroup.get(), false);
    }
    CheckButtons();
}

void UI_LevelSelectScreen::CheckButtons() {
    int count = myWorld ? myWorld->GetNumberOfLevels() : 0;
    // The page's last slot must lie below the last level: with 8 levels, page 1 gives 4 <= 7 and
    // can go on, page 5 gives 8 <= 7 and cannot. Without a world the count is 0 and the button is
    // off.
    SetPressable(NextButton.get(), firstLevelInPage_ + 3 <= count - 1);
    SetPressable(PreviousButton.get(), firstLevelInPage_ >= 5);
}

// A step of 1 sends the visible page to -1920 and brings the other from 1920, at the default
// width; a step of -1 mirrors both.
void UI_LevelSelectScreen::Turn(int step) {
    LevelsList* world = myWorld.get();
    if (!world || levelPages.size() < 2) return;
    float away = LevelPageDirection.x * static_cast<float>(step);
    // Only this screen's pages stop where they are; every other tween of the game goes on.
    for (int i = 0; i < static_cast<int>(levelPages.size()); ++i)
        if (UI_LevelsGrid* page = Page(i)) page->StopTweens();
    if (UI_LevelsGrid* leaving = Page(selectedPage_)) {
        if (leaving->myTransform)
            MoveAnchoredAxis(*leaving->myTransform, 0, -away, transitionTime)
                .SetEase(transitionEase);
        leaving->FadeOut();
    }
    // Either direction flips between 0 and 1: forward 1 becomes 2 % 2 = 0, back 0 becomes |-1| % 2
    // = 1.
    selectedPage_ = step > 0 ? (selectedPage_ + 1) % 2 : std::abs(selectedPage_ - 1) % 2;
    firstLevelInPage_ += kLevelsPerPage * step;
    if (UI_LevelsGrid* coming = Page(selectedPage_)) {
        // Filled before it slides, so the page already carries its new levels as it comes into
        // view.
        coming->FillLevels(firstLevelInPage_, *world, user.get());
        if (coming->myTransform) {
            coming->myTransform->SetAnchoredPosition({away, 0});
            MoveAnchoredAxis(*coming->myTransform, 0, 0, transitionTime).SetEase(transitionEase);
        }
        coming->FadeIn();
    }
}

void UI_LevelSelectScreen::NextPage() { Turn(1); }

void UI_LevelSelectScreen::PreviousPage() { Turn(-1); }

}  // namespace tandem
