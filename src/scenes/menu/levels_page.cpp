/*
 * Builds the level select as two interchangeable grids of four slots, filling in a
 * LevelSelectScreen that the caller has already added. The screen gets the header texts, the grids
 * and the arrows; each slot's LevelButton gets its own widgets and handles its own press. Slots
 * share the kit's currentLevel, and grids share its furthestLevelInThisWorld, so those values link
 * this page to the rest of the game. Turning a page goes through the arrows, whether pressed or
 * swiped.
 */
#include "scenes/menu/levels_page.hpp"

#include <string>

#include "content/menu_content.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/menu_scene.hpp"
#include "ui/screens/level_select_screen.hpp"
#include "ui/screens/world_select_screen.hpp"
#include "ui/ui_kit.hpp"

namespace tandem::menu {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;
using engine::Vec2;

// Makes one slot and returns its LevelButton for the grid to keep. The number, score, lock and
// hint mark are only placed and handed over here; what they show is left to LevelButton.
LevelButton& LevelSlot(MenuBuilder& b, engine::Transform& grid, Vec2 position) {
    Engine& e = b.e;
    engine::Button& button = b.style.Button(grid, "Level", {410, 410}, position, 150);
    auto& slot = button.gameObject().AddComponent<LevelButton>();
    engine::Text& number = LabelOf(button);
    engine::RectTransform& numberRect = number.rectTransform();
    numberRect.sizeDelta = {360, 200};
    numberRect.SetAnchoredPosition({0, 50});
    // The number sits 50 above the centre and the score 120 below it, so the two boxes meet
    // without overlapping: the number's ends at 50 - 100 = -50 and the score's begins at -120 + 45
    // = -75.
    engine::RectTransform& scoreRect =
        ui_kit::MakeRect(e, "Score", button.transform(), {360, 90}, {0.5f, 0.5f}, {0, -120});
    engine::Text& score = ui_kit::AddText(scoreRect, "", 58);
    b.style.ReadableOn(score, "panel");
    engine::RectTransform& lockRect =
        ui_kit::MakeRect(e, "Lock", button.transform(), {110, 110}, {0.5f, 0.5f}, {130, 130});
    engine::Image& lock = ui_kit::AddImage(lockRect, kLockTint);
    lock.sprite = b.a.menu->lock;
    // The lock lies on top of the button, so it must let presses through to it.
    lock.raycastTarget = false;
    // The mark of a level won with help: a small question mark in the corner facing the lock.
    engine::RectTransform& hintRect =
        ui_kit::MakeRect(e, "HintMark", button.transform(), {110, 110}, {0.5f, 0.5f}, {-130, 130});
    engine::Text& hint = ui_kit::AddText(hintRect, "?", 70);
    b.style.ReadableOn(hint, "panel");
    hint.raycastTarget = false;
    slot.hintMark = hint;
    slot.currentLevel = b.kit.currentLevel;
    slot.levelButton = button;
    slot.levelNumberText = number;
    slot.levelScoreText = score;
    slot.lockImage = lock;
    Ref<LevelButton> self(&slot);
    OnPress(button, [self] {
        if (self) self->ButtonPress();
    });
    // Only the slot itself goes to the mirror. The lock and hint mark are its children, and are
    // not registered on their own.
    b.mirror->Place(*button.GetComponent<engine::RectTransform>());
    return slot;
}

// The header: the world's title, its picture on a small card and the count of levels passed.
void AddWorldHeader(MenuBuilder& b, engine::Transform& t, LevelSelectScreen& levelScreen) {
    engine::Text& worldTitle = b.Title(t);
    engine::Image& pictureCard = b.style.Card(t, "WorldPicture", {300, 300}, {0, 590}, 40);
    // The picture is 264 inside a card of 300, which leaves a border of 18 on each side.
    engine::RectTransform& pictureRect =
        ui_kit::MakeRect(b.e, "Picture", MenuStyle::CardOf(pictureCard).transform(), {264, 264});
    engine::Image& picture = ui_kit::AddImage(pictureRect, Color::White());
    picture.raycastTarget = false;
    engine::Text& progress =
        b.style.SkyText(t, "Progress", {500, 100}, {0, 375}, 70, "sky_horizon");
    levelScreen.user = b.kit.userSettings;
    levelScreen.worldTitle = worldTitle;
    levelScreen.worldProgress = progress;
    levelScreen.worldImage = picture;
    levelScreen.transitionTime = 0.45f;
    levelScreen.transitionEase = engine::Ease::InOutCubic;
}

// The pages slide along x inside a holder that sets their height on the screen.
void AddLevelGrids(MenuBuilder& b, engine::Transform& t, LevelSelectScreen& levelScreen) {
    engine::RectTransform& grids =
        ui_kit::MakeRect(b.e, "LevelPages", t, {880, 880}, {0.5f, 0.5f}, {0, -170});
    // Two grids are enough for any number of pages as long as one can slide out while the other
    // slides in; both are the size of the holder and start at its centre.
    for (int g = 0; g < 2; ++g) {
        engine::RectTransform& gridRect =
            ui_kit::MakeRect(b.e, "LevelsPage" + std::to_string(g), grids.transform(), {880, 880});
        auto& grid = gridRect.gameObject().AddComponent<LevelsGrid>();
        grid.rectTransform = gridRect;
        // The CanvasGroup lets a whole grid fade as one, rather than each button by itself.
        grid.canvasGroup = gridRect.gameObject().AddComponent<engine::CanvasGroup>();
        grid.fadingTime = 0.35f;
        grid.furthestLevelReached = b.kit.furthestLevelInThisWorld;
        // The order of these positions is the order of `buttons`: top left, top right, bottom
        // left, bottom right. Centres 440 apart with buttons of 410 leave gaps of 30, and the
        // block of 850 fits the 880 page.
        for (Vec2 at : {Vec2{-220, 220}, Vec2{220, 220}, Vec2{-220, -220}, Vec2{220, -220}})
            grid.buttons.push_back(&LevelSlot(b, gridRect.transform(), at));
        levelScreen.levelPages.push_back(&grid);
    }
}

void AddPageArrows(MenuBuilder& b, engine::Transform& t, LevelSelectScreen& levelScreen) {
    Ref<LevelSelectScreen> l(&levelScreen);
    auto pageSound = b.PageSound();
    engine::Button& previousPage = b.Arrow(t, "PreviousLevels", false, {-200, -780}, {200, 180});
    engine::Button& nextPage = b.Arrow(t, "NextLevels", true, {200, -780}, {200, 180});
    OnPress(previousPage, [l, pageSound] {
        // A press after the screen is gone returns before the sound as well, so no page change is
        // heard without one.
        if (!l) return;
        l->PreviousPage();
        // Runs after the page has turned, so that the arrows are checked against the new page and
        // not the one just left.
        l->CheckButtons();
        pageSound();
    });
    OnPress(nextPage, [l, pageSound] {
        if (!l) return;
        l->NextPage();
        l->CheckButtons();
        pageSound();
    });
    levelScreen.previousButton = previousPage;
    levelScreen.nextButton = nextPage;
    // The pager is given the same two buttons, so a swipe and a press share one path. They have to
    // be made and wired first.
    AddSwipePager(*t.gameObject().GetComponent<engine::RectTransform>(), previousPage, nextPage);
}

}  // namespace

void BuildLevelsPage(MenuBuilder& b, engine::RectTransform& screen, LevelSelectScreen& levelScreen,
                     WorldSelectScreen& worlds) {
    engine::Transform& t = screen.transform();
    // Going back belongs to the world select, not to this screen, which is why the page needs a
    // reference to it.
    Ref<WorldSelectScreen> s(&worlds);
    auto pageSound = b.PageSound();
    b.BackButton(t, [s, pageSound] {
        if (s) s->BackToWorldSelect();
        pageSound();
    });
    AddWorldHeader(b, t, levelScreen);
    AddLevelGrids(b, t, levelScreen);
    AddPageArrows(b, t, levelScreen);
}

}  // namespace tandem::menu
