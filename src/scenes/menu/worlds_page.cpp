/*
 * Builds the world select as scene objects and hands the level select's rectangle on to another
 * builder. BuildWorldsPage first makes the containers and both screen components, then the cards
 * and arrows, then fills the screen's fields, so that the level builders at the end get a screen
 * already wired. The cards and the screen are given the same progress kit entries for the world
 * list, the current world and the bonus world. Presses outlive the build, so they hold Ref handles
 * and test them before use.
 */
#include "scenes/menu/worlds_page.hpp"

#include <string>

#include "content/menu_content.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "localization/language.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/menu/levels_page.hpp"
#include "scenes/menu/my_levels_page.hpp"
#include "scenes/menu_scene.hpp"
#include "ui/screens/home_ui.hpp"
#include "ui/screens/level_select_screen.hpp"
#include "ui/screens/world_select_screen.hpp"
#include "ui/ui_kit.hpp"

namespace tandem::menu {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;
using engine::SceneObject;

// Under the title while the world is closed: what opens it. Where the bonus button would be,
// which a closed world never shows.
void AddLockReason(MenuBuilder& b, SceneObject& card, WorldEntity& entity) {
    // Made empty and hidden; the card's entity receives both the text and its localized words. The
    // rectangle covers y -535 to -405 and the bonus button -540 to -420, so the two must not show
    // together.
    engine::RectTransform& rect =
        ui_kit::MakeRect(b.e, "LockReason", card.transform(), {780, 130}, {0.5f, 0.5f}, {0, -470});
    engine::Text& reason = ui_kit::AddText(rect, "", 46);
    b.style.ReadableOn(reason, "panel");
    auto& fit = rect.gameObject().AddComponent<FitText>();
    fit.text = reason;
    // The same 46 the text was created with; change both together.
    fit.largest = 46;
    fit.smallest = 32;
    rect.gameObject().SetActive(false);
    entity.lockReason = reason;
    entity.lockReasonWords = b.a.menu->Text("world_locked");
}

// The card's picture, the lock over it while the world is closed, and the fitted title.
void AddCardFace(MenuBuilder& b, SceneObject& card, WorldEntity& entity) {
    Engine& e = b.e;
    // Centred 170 above the middle, the picture covers y -210 to 550 on a card that reaches 590.
    // That leaves the lower part to the title (-385 to -235) and the bonus button (-540 to -420).
    engine::RectTransform& picture =
        ui_kit::MakeRect(e, "Picture", card.transform(), {760, 760}, {0.5f, 0.5f}, {0, 170});
    engine::Image& image = ui_kit::AddImage(picture, Color::White());
    // Kept out of pointer hits, so a tap on the picture counts for the card beneath it.
    image.raycastTarget = false;
    engine::RectTransform& lockRect =
        ui_kit::MakeRect(e, "Lock", card.transform(), {220, 220}, {0.5f, 0.5f}, {0, 170});
    engine::Image& lock = ui_kit::AddImage(lockRect, kLockTint);
    lock.sprite = b.a.menu->lock;
    lock.raycastTarget = false;
    lockRect.gameObject().SetActive(false);
    entity.lockImage = lock;
    engine::RectTransform& titleRect =
        ui_kit::MakeRect(e, "Title", card.transform(), {780, 150}, {0, 0}, {0, 0});
    // The anchors move to the centre before the position is set, because an anchored position is
    // measured from them: -310 then means 310 below the card's centre.
    titleRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    titleRect.pivot = {0.5f, 0.5f};
    titleRect.SetAnchoredPosition({0, -310});
    engine::Text& title = ui_kit::AddText(titleRect, "", 84);
    b.style.ReadableOn(title, "panel");
    auto& fit = titleRect.gameObject().AddComponent<FitText>();
    fit.text = title;
    fit.largest = 84;
    fit.smallest = 40;
    entity.worldImage = image;
    entity.worldTitle = title;
    AddLockReason(b, card, entity);
}

// Builds one card and fills its entity. The card as a whole is the button for its world, and the
// bonus button is a child with a press of its own. `index` goes into the object's name and nothing
// else: both cards are built on the same spot.
WorldEntity& WorldCard(MenuBuilder& b, engine::Transform& parent, int index) {
    engine::Image& face =
        b.style.Card(parent, "WorldCard" + std::to_string(index), {860, 1180}, {0, 20}, 64);
    SceneObject& card = MenuStyle::CardOf(face);
    // Must be added before the entity is filled, since the GetComponent call below looks it up.
    card.AddComponent<engine::CanvasGroup>();
    auto& entity = card.AddComponent<WorldEntity>();
    auto& button = card.AddComponent<engine::Button>();
    button.targetGraphic = face;
    AddCardFace(b, card, entity);
    engine::Button& bonus =
        b.style.Button(card.transform(), "Bonus", {560, 120}, {0, -480}, 50, true);
    b.Label(LabelOf(bonus), "menu_bonus_world");

    entity.worlds = b.kit.worlds;
    entity.levelsPassed = b.kit.furthestLevelInThisWorld;
    entity.loadedWorld = b.kit.currentWorld;
    entity.bonusWorld = b.kit.bonusWorld;
    entity.user = b.kit.userSettings;
    entity.worldButton = button;
    entity.bonusWorldButton = bonus;
    entity.bonusWorldButtonBgObject = bonus.gameObject();
    entity.canvasGroup = card.GetComponent<engine::CanvasGroup>();
    entity.rectTransform = card.GetComponent<engine::RectTransform>();
    entity.fadingTime = 0.35f;
    entity.shakingStrength = 14;
    Ref<WorldEntity> self(&entity);
    OnPress(button, [self] {
        if (self) self->SetCurrentWorld();
    });
    OnPress(bonus, [self] {
        if (self) self->SetCurrentBonusWorld();
    });
    return entity;
}

// On a press the world changes first, then the screen checks its arrows, so that the check sees
// the state after the move.
void AddWorldArrows(MenuBuilder& b, engine::Transform& t, WorldSelectScreen& screen) {
    Ref<WorldSelectScreen> s(&screen);
    auto pageSound = b.PageSound();
    engine::Button& previous = b.Arrow(t, "PreviousWorld", false, {-478, 20});
    engine::Button& next = b.Arrow(t, "NextWorld", true, {478, 20});
    OnPress(previous, [s, pageSound] {
        if (!s) return;
        s->PreviousWorld();
        s->CheckNavButtons();
        pageSound();
    });
    OnPress(next, [s, pageSound] {
        if (!s) return;
        s->NextWorld();
        s->CheckNavButtons();
        pageSound();
    });
    screen.previousButton = previous;
    screen.nextButton = next;
    // The rectangle is dereferenced unchecked, so `t` has to belong to an object with a
    // RectTransform, as the worlds screen does.
    AddSwipePager(*t.gameObject().GetComponent<engine::RectTransform>(), previous, next);
    screen.previousIndicator = LabelOf(previous).gameObject();
    screen.nextIndicator = LabelOf(next).gameObject();
}

void SetUpWorldSelect(MenuBuilder& b, WorldSelectScreen& screen, LevelSelectScreen& levels) {
    screen.levelSelectScreen = levels;
    screen.worlds = b.kit.worlds;
    screen.isBonusWorld = b.kit.bonusWorld;
    screen.recentlyVisistedWorld = b.kit.currentWorld;
    screen.maxVisistedWorld = b.kit.furthestWorldReached;
    screen.worldSelectPosition = {-1080, 0};
    // The level screen lies at -kPage.y inside the moving parent; raising the parent by kPage.y
    // brings it to 0.
    screen.levelSelectPosition = {0, kPage.y};
    screen.transitionTime = 0.7f;
    screen.worldsTransitionTime = 0.45f;
    screen.transitionEase = engine::Ease::InOutCubic;
}

}  // namespace

WorldSelectScreen& BuildWorldsPage(MenuBuilder& b, engine::RectTransform& page, HomeUI& home,
                                   std::vector<engine::Ref<engine::RectTransform>>& screens) {
    Engine& e = b.e;
    // The world select moves as a whole: up by a page to show the level select below it.
    engine::RectTransform& select = ui_kit::MakeRect(e, "WorldSelect", page.transform(), kPage);
    engine::RectTransform& worlds = Screen(e, "WorldSelectScreen", select.transform(), {0, 0});
    engine::RectTransform& levels =
        Screen(e, "LevelSelectScreen", select.transform(), {0, -kPage.y});
    screens.push_back(&worlds);
    screens.push_back(&levels);

    auto& screen = select.gameObject().AddComponent<WorldSelectScreen>();
    auto& levelScreen = levels.gameObject().AddComponent<LevelSelectScreen>();
    Ref<HomeUI> h(&home);
    auto pageSound = b.PageSound();
    b.BackButton(worlds.transform(), [h, pageSound] {
        if (h) h->BackHomeButton();
        pageSound();
    });
    b.Label(b.Title(worlds.transform()), &Language::worldsButton);
    // Braced initialisers run from left to right, so card 0 is created before card 1, and both
    // before the arrows.
    screen.worldEntities = {&WorldCard(b, worlds.transform(), 0),
                            &WorldCard(b, worlds.transform(), 1)};
    AddWorldArrows(b, worlds.transform(), screen);
    SetUpWorldSelect(b, screen, levelScreen);
    BuildLevelsPage(b, levels, levelScreen, screen);
    BuildMyLevelsPage(b, select, worlds.transform(), screens);
    return screen;
}

}  // namespace tandem::menu
