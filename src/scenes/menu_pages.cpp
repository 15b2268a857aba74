/*
 * Assembles the menu's pages in code and wires their components to the progress kit, the assets
 * and one another. BuildMenuPages lays the page rectangles around the home screen and has them
 * filled one after another. The page builders share a Builder that collects texts and mirrored
 * places as they go; a language listener, installed last, relabels and mirrors what was collected.
 * The options card has a builder of its own, because the in-game overlay uses it too. Presses run
 * long after the build, so they hold Ref handles and test them before use.
 */
#include "scenes/menu_pages.hpp"

#include <array>
#include <functional>
#include <string>

#include "colors/color_label.hpp"
#include "colors/recolor_material.hpp"
#include "content/menu_content.hpp"
#include "core/asset_holder.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/horizontal_layout_group.hpp"
#include "engine/canvas/toggle.hpp"
#include "engine/canvas/vertical_layout_group.hpp"
#include "engine/render/material.hpp"
#include "engine/scene_object.hpp"
#include "engine/template.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "localization/localization_manager.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/audio_wiring.hpp"
#include "scenes/menu_scene.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/screens/home_ui.hpp"
#include "ui/screens/language_selector.hpp"
#include "ui/screens/level_select_screen.hpp"
#include "ui/screens/options_page.hpp"
#include "ui/screens/palettes_page.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/world_select_screen.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

// One page in canvas units. Neighbouring pages stand exactly this far apart, so shifting their
// parent by a full width or height swaps the page in view.
constexpr Vec2 kPage{1080, 1920};
// Height of the title and back button row above the page's centre. The top edge is at 960, so the
// row's centre lies 130 below it.
constexpr float kHeaderY = 830;
// The lock is a white shape, tinted a dark grey that reads on light and on greyed panels.
constexpr Color kLockTint{0.3f, 0.31f, 0.36f, 1};

// Adds a call and keeps those already there. The worlds button relies on this: BuildHome gives it
// its action and BuildMenuPages later adds its sound.
void OnPress(engine::Button& button, std::function<void()> call) {
    button.onClick.authored.Add(std::move(call));
}

// Dereferences what the kit finds, so the button must have a label. PaletteEntry asks the kit
// directly because it wants to test for null.
engine::Text& LabelOf(engine::Button& button) {
    return *ui_kit::LabelOf(button);
}

// A screen: a page-sized rectangle with its own canvas group, at `position` on its parent.
engine::RectTransform& Screen(Engine& e, const std::string& name, engine::Transform& parent,
                              Vec2 position) {
    engine::RectTransform& rect = ui_kit::MakeRect(e, name, parent, kPage, {0.5f, 0.5f}, position);
    rect.gameObject().AddComponent<engine::CanvasGroup>();
    return rect;
}

// A button without a face: an arrow or a glyph drawn on the sky, readable on it.
engine::Button& GlyphButton(Engine& e, MenuStyle& style, engine::Transform& parent,
                            const std::string& name, const std::string& glyph, Vec2 size,
                            Vec2 position, float glyphSize) {
    // The face has zero alpha, so it is invisible while the button still has the whole of `size`.
    // The position is set separately because it is not among the arguments given to MakeButton.
    engine::Button& b =
        ui_kit::MakeButton(e, name, parent, glyph, Color(1, 1, 1, 0), size, glyphSize);
    b.GetComponent<engine::RectTransform>()->SetAnchoredPosition(position);
    style.ReadableOn(LabelOf(b), "sky_horizon");
    return b;
}

// Places the active children of its object on a grid, in sibling order, filling rows from the
// left (or from the right when `rightToLeft`).
class GridPlacer : public engine::Component {
  public:
    // Must be above zero: LateUpdate divides by it.
    int columns = 3;
    Vec2 cell{280, 110};
    Vec2 spacing{20, 20};
    bool rightToLeft = false;

  protected:
    // The layout is worked out afresh on each pass from the children active at that moment.
    // Buttons added or hidden later, and a change of `rightToLeft`, therefore take effect without
    // anyone asking for a new layout.
    void LateUpdate() override {
        std::vector<engine::RectTransform*> children;
        for (engine::Transform* child : transform().children())
            if (child->gameObject().activeSelf())
                children.push_back(&engine::RequireRectTransform(child->gameObject()));
        // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. With no children it gives
        // 2 / 3 = 0 and the loop below has nothing to do.
        int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
        // Width counts full columns even when there are fewer children: 3 * 280 + 2 * 20 = 880.
        // Gaps lie only between cells, hence the minus one here and in the height.
        float width = columns * cell.x + (columns - 1) * spacing.x;
        float height = rows * cell.y + (rows - 1) * spacing.y;
        for (size_t i = 0; i < children.size(); ++i) {
            int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            // Only the column is mirrored, rows still run downwards. With 3 columns the first
            // child goes to column 2, and a short last row keeps to the right.
            if (rightToLeft) col = columns - 1 - col;
            engine::RectTransform& r = *children[i];
            // Anchors and pivot both go to the centre, so the position below is the offset between
            // the grid's centre and the cell's centre.
            r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            r.pivot = {0.5f, 0.5f};
            r.sizeDelta = cell;
            // With 3 columns of 280 and gaps of 20, the first x is -440 + 140 = -300, followed by
            // 0 and 300. Two rows of 110 are 240 high in all and stand at y 65 and -65.
            r.SetAnchoredPosition({-width / 2 + cell.x / 2 + col * (cell.x + spacing.x),
                                   height / 2 - cell.y / 2 - row * (cell.y + spacing.y)});
        }
    }
};

// Things whose place mirrors for right-to-left languages: their x (and the glyph of a back
// arrow) flips.
struct Mirror {
    // The stored x stays the left-to-right one whatever is on screen, so Apply can run any number
    // of times, with the same language or another, and not drift.
    std::vector<std::pair<Ref<engine::RectTransform>, float>> places;  // left-to-right x
    std::vector<Ref<engine::Text>> backArrows;
    std::vector<std::pair<Ref<engine::Text>, bool>> arrows;  // true: points forward

    // Takes the x the rectangle has right now. Call it once the rectangle has its final position
    // and before Apply has moved it, or a mirrored x would be kept as the left-to-right one.
    void Place(engine::RectTransform& rect) {
        places.push_back({&rect, rect.anchoredPosition().x});
    }
    // Sets x from the stored value and leaves y as it is. Negating x swaps sides because it is
    // measured from the parent's centre: a back button at -420 moves to 420. Objects that are gone
    // are skipped.
    void Apply(bool rtl) const {
        for (const auto& [rect, x] : places) {
            if (!rect) continue;
            Vec2 p = rect->anchoredPosition();
            rect->SetAnchoredPosition({rtl ? -x : x, p.y});
        }
        for (const auto& arrow : backArrows)
            if (arrow) arrow->text = rtl ? "\u2192" : "\u2190";
        // Direction and script cancel each other out. A forward arrow in a right-to-left language
        // gives true != true, which is false, so it points left; a backward one then points right.
        for (const auto& [arrow, forward] : arrows)
            if (arrow) arrow->text = (forward != rtl) ? "\u203A" : "\u2039";
    }
};

// What the page builders share while they run. It lives on the stack of BuildMenuPages, so a
// callback that is stored must copy the handles it needs and not capture the Builder.
struct Builder {
    Engine& e;
    const MenuSceneAssets& a;
    MenuStyle& style;
    ProgressKit& kit;
    SceneObject& host;
    std::shared_ptr<Mirror> mirror = std::make_shared<Mirror>();
    // Texts relabelled from a menu text file on every language change.
    std::vector<std::pair<Ref<engine::Text>, Ref<LocalizedTextObject>>> menuTexts = {};
    // Texts whose words are fields of Language itself. The member pointer says which field, and it
    // is read from the language that is current when the event comes.
    std::vector<std::pair<Ref<engine::Text>, std::string Language::*>> languageTexts = {};
    Ref<GameEvent> pageChanged = {};

    // Only records the pair; the words are set by the language listener in BuildMenuPages. That
    // listener takes a copy of the list, so a label recorded after it is installed would not be
    // translated.
    void Label(engine::Text& text, const char* menuText) {
        menuTexts.push_back({&text, a.menu->Text(menuText)});
    }
    void Label(engine::Text& text, std::string Language::*field) {
        languageTexts.push_back({&text, field});
    }

    // Registers the button twice with the mirror: its place, so that it changes sides, and its
    // label, so that the arrow turns round.
    engine::Button& BackButton(engine::Transform& parent, std::function<void()> back) {
        engine::Button& b =
            GlyphButton(e, style, parent, "Back", "\u2190", {170, 150}, {-420, kHeaderY}, 96);
        mirror->Place(*b.GetComponent<engine::RectTransform>());
        mirror->backArrows.push_back(&LabelOf(b));
        OnPress(b, std::move(back));
        return b;
    }
    // `forward` means towards the next page in reading order, not towards the right; the glyph
    // chosen here is the left-to-right one. The caller adds the press itself.
    engine::Button& Arrow(engine::Transform& parent, const std::string& name, bool forward,
                          Vec2 position, Vec2 size = {150, 220}) {
        engine::Button& b =
            GlyphButton(e, style, parent, name, forward ? "\u203A" : "\u2039", size, position, 170);
        mirror->Place(*b.GetComponent<engine::RectTransform>());
        mirror->arrows.push_back({&LabelOf(b), forward});
        return b;
    }
    engine::Text& Title(engine::Transform& parent) {
        return style.SkyText(parent, "Title", {640, 150}, {0, kHeaderY}, 84, "sky_top");
    }
    void PageSound() {
        if (pageChanged) pageChanged->Raise();
    }
};

// --- home ---------------------------------------------------------------------------------

HomeUI& BuildHome(Builder& b, engine::RectTransform& screen) {
    Engine& e = b.e;
    engine::Transform& t = screen.transform();
    auto& home = screen.gameObject().AddComponent<HomeUI>();
    // Offsets in whole pages, with the sign opposite to where BuildMenuPages puts each page: the
    // worlds page stands at +kPage.x, so it takes -1 to bring it to the centre. MenuBack compares
    // the page in view with the worlds offset, so a page that moves must have its offset changed
    // too.
    home.worldsPageOffset = {-1, 0};
    home.optionsPageOffset = {1, 0};
    home.storePageOffset = {0, -1};
    home.menuTransitionTime = 0.7f;
    home.transitionEase = engine::Ease::InOutCubic;
    home.allWorlds = b.kit.worlds;
    home.currentWorldIndex = b.kit.currentWorld;
    home.moreGamesUrl = b.a.moreGamesUrl;
    home.twitter = b.a.makerUrl;
    home.instagram = b.a.artistUrl;

    engine::Text& title = b.style.SkyText(t, "GameTitle", {1000, 240}, {0, 700}, 190, "sky_top");
    title.text = "Tandem";
    // The picture is optional: without the sprite no object is made and its place stays empty.
    if (engine::Sprite* pawns = b.a.menu->splashPawns.get()) {
        engine::RectTransform& picture =
            ui_kit::MakeRect(e, "Pawns", t, {360, 360}, {0.5f, 0.5f}, {0, 400});
        ui_kit::AddImage(picture, Color::White()).sprite = pawns;
        picture.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    }

    Ref<HomeUI> h(&home);
    // The main buttons in a column that closes up when a new player has only play and options.
    engine::RectTransform& column =
        ui_kit::MakeRect(e, "MainButtons", t, {760, 820}, {0.5f, 0.5f}, {0, -230});
    auto& layout = column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // All four buttons fill the column almost exactly: 220 + 3 * 160 + 3 * 34 = 802 of 820.
    // Another button needs a taller column or smaller sizes.
    layout.spacing = 34;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // Spare room is not shared out among the buttons, so when some are hidden the rest stay
    // together around the middle.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    engine::Transform& c = column.transform();
    // The layout group places the buttons in the order they are created, which is why each is
    // given position {0, 0}.
    engine::Button& play = b.style.Button(c, "Play", {720, 220}, {0, 0}, 96, true);
    home.playButton = play;
    home.playButtonText = LabelOf(play);
    OnPress(play, [h] {
        if (h) h->ContinueButton();
    });
    engine::Button& worlds = b.style.Button(c, "Worlds", {720, 160}, {0, 0}, 66);
    home.worldsButton = worlds;
    home.worldsButtonTXT = LabelOf(worlds);
    OnPress(worlds, [h] {
        if (h) h->WorldsButton();
    });
    // Gets no press here, because that press needs the palettes page, which is built later;
    // BuildMenuPages adds it.
    engine::Button& colors = b.style.Button(c, "Colors", {720, 160}, {0, 0}, 66);
    home.colorsButton = colors;
    home.colorsButtonTXT = LabelOf(colors);
    engine::Button& options = b.style.Button(c, "Options", {720, 160}, {0, 0}, 66);
    b.Label(LabelOf(options), "menu_options");
    OnPress(options, [h] {
        if (h) h->OptionsButton();
    });

    // The three links form one row: this one covers x -370 to 100, the next 125 to 235 and the
    // last 255 to 365. Changing one width means moving its neighbours.
    engine::Button& more = b.style.Button(t, "MoreGames", {470, 110}, {-135, -760}, 44);
    home.moreGamesButtonTXT = LabelOf(more);
    OnPress(more, [h] {
        if (h) h->MoreGamesButton();
    });
    engine::Button& maker = b.style.Button(t, "Maker", {110, 110}, {180, -760}, 56);
    LabelOf(maker).text = "@";
    OnPress(maker, [h] {
        if (h) h->TwitterButton();
    });
    engine::Button& artist = b.style.Button(t, "Artist", {110, 110}, {310, -760}, 56);
    LabelOf(artist).text = "\u266A";
    OnPress(artist, [h] {
        if (h) h->InstagramButton();
    });
    // All three are mirrored together, so the row turns over as a whole: -135, 180 and 310 become
    // 135, -180 and -310, and nothing overlaps.
    for (engine::Button* link : {&more, &maker, &artist})
        b.mirror->Place(*link->GetComponent<engine::RectTransform>());

    engine::Text& credit = b.style.SkyText(t, "Credit", {1000, 70}, {0, -880}, 34, "sky_bottom");
    home.byOrlenbyText = credit;
    home.byOrlenbyObject = b.a.menu->Text("credit_line");
    return home;
}

// --- world select and level select ---------------------------------------------------------

WorldEntity& WorldCard(Builder& b, engine::Transform& parent, int index) {
    Engine& e = b.e;
    engine::Image& face =
        b.style.Card(parent, "WorldCard" + std::to_string(index), {860, 1180}, {0, 20}, 64);
    SceneObject& card = MenuStyle::CardOf(face);
    auto& group = card.AddComponent<engine::CanvasGroup>();
    (void)group;
    // Entity and button sit on the card itself, so the whole card can be pressed. The bonus button
    // further down is a child with its own press.
    auto& entity = card.AddComponent<WorldEntity>();
    auto& button = card.AddComponent<engine::Button>();
    button.targetGraphic = face;
    engine::RectTransform& picture =
        ui_kit::MakeRect(e, "Picture", card.transform(), {760, 760}, {0.5f, 0.5f}, {0, 170});
    engine::Image& image = ui_kit::AddImage(picture, Color::White());
    image.raycastTarget = false;
    // Shares the picture's centre at y 170 and is made after it, so the lock lies over the
    // picture. It starts hidden, and the entity holds its image.
    engine::RectTransform& lockRect =
        ui_kit::MakeRect(e, "Lock", card.transform(), {220, 220}, {0.5f, 0.5f}, {0, 170});
    engine::Image& lock = ui_kit::AddImage(lockRect, kLockTint);
    lock.sprite = b.a.menu->lock;
    lock.raycastTarget = false;
    lockRect.gameObject().SetActive(false);
    entity.lockImage = lock;
    engine::RectTransform& titleRect =
        ui_kit::MakeRect(e, "Title", card.transform(), {780, 150}, {0, 0}, {0, 0});
    // MakeRect was given the corner as anchor. Anchors and pivot are moved to the centre first, as
    // the position that follows is measured from them.
    titleRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    titleRect.pivot = {0.5f, 0.5f};
    titleRect.SetAnchoredPosition({0, -310});
    engine::Text& title = ui_kit::AddText(titleRect, "", 84);
    b.style.ReadableOn(title, "panel");
    auto& fit = titleRect.gameObject().AddComponent<FitText>();
    fit.text = title;
    fit.largest = 84;
    fit.smallest = 40;
    engine::Button& bonus =
        b.style.Button(card.transform(), "Bonus", {560, 120}, {0, -480}, 50, true);
    b.Label(LabelOf(bonus), "menu_bonus_world");

    entity.worlds = b.kit.worlds;
    entity.levelsPassed = b.kit.furthestLevelInThisWorld;
    entity.loadedWorld = b.kit.currentWorld;
    entity.bonusWorld = b.kit.bonusWorld;
    entity.user = b.kit.userSettings;
    entity.worldImage = image;
    entity.worldTitle = title;
    entity.worldButton = button;
    entity.bonusWorldButton = bonus;
    entity.bonusWorldButtonBgObject = bonus.gameObject();
    // Finds the group added at the top of this function; the entity needs it there before this
    // line.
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

// Builds one level button, centred at `position` on its grid, with its number, score and lock. The
// number sits 50 above the middle and the score 120 below it. The lock's far edges reach 130 + 55
// = 185, inside the button's half width of 205.
LevelButton& LevelSlot(Builder& b, engine::Transform& grid, Vec2 position) {
    Engine& e = b.e;
    engine::Button& button = b.style.Button(grid, "Level", {410, 410}, position, 150);
    auto& slot = button.gameObject().AddComponent<LevelButton>();
    engine::Text& number = LabelOf(button);
    engine::RectTransform& numberRect = number.rectTransform();
    numberRect.sizeDelta = {360, 200};
    numberRect.SetAnchoredPosition({0, 50});
    engine::RectTransform& scoreRect =
        ui_kit::MakeRect(e, "Score", button.transform(), {360, 90}, {0.5f, 0.5f}, {0, -120});
    engine::Text& score = ui_kit::AddText(scoreRect, "", 58);
    b.style.ReadableOn(score, "panel");
    engine::RectTransform& lockRect =
        ui_kit::MakeRect(e, "Lock", button.transform(), {110, 110}, {0.5f, 0.5f}, {130, 130});
    engine::Image& lock = ui_kit::AddImage(lockRect, kLockTint);
    lock.sprite = b.a.menu->lock;
    lock.raycastTarget = false;
    slot.currentLevel = b.kit.currentLevel;
    slot.levelButton = button;
    slot.levelNumberText = number;
    slot.levelScoreText = score;
    slot.lockImage = lock;
    Ref<LevelButton> self(&slot);
    OnPress(button, [self] {
        if (self) self->ButtonPress();
    });
    // Makes the two columns change places for right-to-left languages: the slot at x -220 moves to
    // 220, so the first level of a page stands at the top right.
    b.mirror->Place(*button.GetComponent<engine::RectTransform>());
    return slot;
}

// Fills the worlds page and appends its two screens to `out`. `out.back` must already be set: its
// `worlds` is written at the end, and BuildMenuPages reads it from there for the language
// listener.
void BuildWorldsPage(Builder& b, engine::RectTransform& page, HomeUI& home, MenuPages& out) {
    Engine& e = b.e;
    // The world select moves as a whole: up by a page to show the level select below it.
    engine::RectTransform& select = ui_kit::MakeRect(e, "WorldSelect", page.transform(), kPage);
    engine::RectTransform& worlds = Screen(e, "WorldSelectScreen", select.transform(), {0, 0});
    engine::RectTransform& levels =
        Screen(e, "LevelSelectScreen", select.transform(), {0, -kPage.y});
    // The two screens are listed and not `page` itself, since they come from Screen() with a
    // canvas group and `page` has none.
    out.screens.push_back(&worlds);
    out.screens.push_back(&levels);

    auto& screen = select.gameObject().AddComponent<WorldSelectScreen>();
    auto& levelScreen = levels.gameObject().AddComponent<LevelSelectScreen>();
    Ref<HomeUI> h(&home);
    Ref<WorldSelectScreen> s(&screen);
    Ref<LevelSelectScreen> l(&levelScreen);
    Builder* builder = &b;
    (void)builder;
    // Copied out of the Builder because the presses keep it after the Builder is gone. The handle
    // may be empty, in which case pages change without a sound.
    Ref<GameEvent> sound = b.pageChanged;
    auto page_sound = [sound] {
        if (sound) sound->Raise();
    };

    // World cards.
    b.BackButton(worlds.transform(), [h, page_sound] {
        if (h) h->BackHomeButton();
        page_sound();
    });
    b.Label(b.Title(worlds.transform()), &Language::worldsButton);
    screen.worldEntities = {&WorldCard(b, worlds.transform(), 0),
                            &WorldCard(b, worlds.transform(), 1)};
    engine::Button& previous = b.Arrow(worlds.transform(), "PreviousWorld", false, {-478, 20});
    engine::Button& next = b.Arrow(worlds.transform(), "NextWorld", true, {478, 20});
    // The move comes before CheckNavButtons, so that the arrows are checked against the world
    // arrived at. The same order holds for the other arrow and for the level pages below.
    OnPress(previous, [s, page_sound] {
        if (!s) return;
        s->PreviousWorld();
        s->CheckNavButtons();
        page_sound();
    });
    OnPress(next, [s, page_sound] {
        if (!s) return;
        s->NextWorld();
        s->CheckNavButtons();
        page_sound();
    });
    screen.previousButton = previous;
    screen.nextButton = next;
    screen.previousIndicator = LabelOf(previous).gameObject();
    screen.nextIndicator = LabelOf(next).gameObject();
    screen.levelSelectScreen = levelScreen;
    screen.worlds = b.kit.worlds;
    screen.isBonusWorld = b.kit.bonusWorld;
    screen.recentlyVisistedWorld = b.kit.currentWorld;
    screen.maxVisistedWorld = b.kit.furthestWorldReached;
    // A page width to the side. This is the left-to-right value; the language listener sets it
    // again with the sign that suits the script.
    screen.worldSelectPosition = {-1080, 0};
    // A page height upwards: the level screen stands at -1920 inside the moving parent, and -1920
    // + 1920 puts it in the middle.
    screen.levelSelectPosition = {0, kPage.y};
    screen.transitionTime = 0.7f;
    screen.worldsTransitionTime = 0.45f;
    screen.transitionEase = engine::Ease::InOutCubic;

    // Level select.
    b.BackButton(levels.transform(), [s, page_sound] {
        if (s) s->BackToWorldSelect();
        page_sound();
    });
    engine::Text& worldTitle = b.Title(levels.transform());
    engine::Image& pictureCard =
        b.style.Card(levels.transform(), "WorldPicture", {300, 300}, {0, 590}, 40);
    // The 264 picture in its 300 card leaves an even border of 18.
    engine::RectTransform& pictureRect =
        ui_kit::MakeRect(e, "Picture", MenuStyle::CardOf(pictureCard).transform(), {264, 264});
    engine::Image& picture = ui_kit::AddImage(pictureRect, Color::White());
    picture.raycastTarget = false;
    engine::Text& progress =
        b.style.SkyText(levels.transform(), "Progress", {500, 100}, {0, 375}, 70, "sky_horizon");
    levelScreen.user = b.kit.userSettings;
    levelScreen.worldTitle = worldTitle;
    levelScreen.worldProgress = progress;
    levelScreen.worldImage = picture;
    levelScreen.transitionTime = 0.45f;
    levelScreen.transitionEase = engine::Ease::InOutCubic;
    // The pages slide along x inside a holder that sets their height on the screen.
    engine::RectTransform& grids =
        ui_kit::MakeRect(e, "LevelPages", levels.transform(), {880, 880}, {0.5f, 0.5f}, {0, -170});
    // Both grids are built on the same spot inside the holder and handed to the level screen
    // through `levelPages`, in the order they are made.
    for (int g = 0; g < 2; ++g) {
        engine::RectTransform& gridRect =
            ui_kit::MakeRect(e, "LevelsPage" + std::to_string(g), grids.transform(), {880, 880});
        auto& grid = gridRect.gameObject().AddComponent<LevelsGrid>();
        grid.rectTransform = gridRect;
        grid.canvasGroup = gridRect.gameObject().AddComponent<engine::CanvasGroup>();
        grid.fadingTime = 0.35f;
        grid.furthestLevelReached = b.kit.furthestLevelInThisWorld;
        // Top left, top right, bottom left, bottom right: the order of `buttons` is the
        // left-to-right reading order. Centres are 440 apart and buttons 410 wide, which leaves
        // gaps of 30.
        for (Vec2 at : {Vec2{-220, 220}, Vec2{220, 220}, Vec2{-220, -220}, Vec2{220, -220}})
            grid.buttons.push_back(&LevelSlot(b, gridRect.transform(), at));
        levelScreen.levelPages.push_back(&grid);
    }
    engine::Button& previousPage =
        b.Arrow(levels.transform(), "PreviousLevels", false, {-200, -780}, {200, 180});
    engine::Button& nextPage =
        b.Arrow(levels.transform(), "NextLevels", true, {200, -780}, {200, 180});
    OnPress(previousPage, [l, page_sound] {
        if (!l) return;
        l->PreviousPage();
        l->CheckButtons();
        page_sound();
    });
    OnPress(nextPage, [l, page_sound] {
        if (!l) return;
        l->NextPage();
        l->CheckButtons();
        page_sound();
    });
    levelScreen.previousButton = previousPage;
    levelScreen.nextButton = nextPage;

    // MenuBack needs this to tell the level select from the world select.
    out.back->worlds = screen;
}

// --- palettes -------------------------------------------------------------------------------

// A palette entry: the preview (a sky square with four colour dots) leading in reading order,
// the name and description beside it, a lock while not owned, a ring while equipped.
engine::SceneObject& PaletteEntry(Builder& b, engine::Transform& parent, int index) {
    Engine& e = b.e;
    engine::Button& button =
        b.style.Button(parent, "Palette" + std::to_string(index), {960, 260}, {0, 0}, 20);
    SceneObject& root = button.gameObject();
    auto& item = root.AddComponent<PaletteItem>();
    // The entry has its own name and description, so the button's built-in label is switched off
    // where there is one.
    if (engine::Text* unused = ui_kit::LabelOf(button)) unused->gameObject().SetActive(false);

    engine::RectTransform& row = ui_kit::MakeStretched(e, "Row", root.transform());
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // Padding, preview and texts are sized to fit: 26 + 210 + 26 + 650 + 26 = 938 of the 960
    // width, and 20 + 220 + 20 = 260, the full height. A larger text box would not fit.
    layout.padding = {26, 26, 20, 20};
    layout.spacing = 26;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;

    // Looks the material up by name before creating it, so building the menu again reuses what is
    // there. The index in the name keeps entries apart: the sky of entry 3 is
    // "menu_palette_3_sky". Without it all previews would share one set of colours.
    auto material = [&](const std::string& name) -> engine::Material& {
        std::string full = "menu_palette_" + std::to_string(index) + "_" + name;
        if (auto* m = e.assets().Find<engine::Material>(full)) return *m;
        return e.assets().Create<engine::Material>(full, engine::shaders::kUnlit);
    };
    // Ties one material to one colour label and marks the component as driven by hand. It is
    // returned so that the palette item can hold it.
    auto recolor = [&](SceneObject& on, engine::Material& m,
                       const char* label) -> RecolorMaterial& {
        auto& r = on.AddComponent<RecolorMaterial>();
        r.doItManually = true;
        r.targetMaterial = m;
        ColorMatLabel c;
        c.colorLabel = b.kit.Label(label);
        r.colors.push_back(std::move(c));
        return r;
    };
    engine::RectTransform& preview = ui_kit::MakeRect(e, "Preview", row.transform(), {210, 210});
    engine::Image& sky = ui_kit::AddImage(preview, Color::White());
    sky.sprite = &ui_kit::RoundedRectSprite(e, 210, 210, 40);
    sky.raycastTarget = false;
    item.paletteMaterial = &recolor(preview.gameObject(), material("sky"), "sky_top");
    // Each label serves three times: as the dot's object name, as the end of its material's name
    // and as the colour label looked up in the kit. Dots of 72 with centres 90 apart leave 18
    // between them, and reach 81 of the preview's 105 from its centre.
    const std::array<std::pair<const char*, Vec2>, 4> dots{{{"ground", {-45, 45}},
                                                            {"accent", {45, 45}},
                                                            {"red_pawn", {-45, -45}},
                                                            {"blue_pawn", {45, -45}}}};
    for (const auto& [label, at] : dots) {
        engine::RectTransform& dot =
            ui_kit::MakeRect(e, label, preview.transform(), {72, 72}, {0.5f, 0.5f}, at);
        engine::Image& image = ui_kit::AddImage(dot, Color::White());
        // A corner radius of 36, half the side, turns the square into a disc.
        image.sprite = &ui_kit::RoundedRectSprite(e, 72, 72, 36);
        image.raycastTarget = false;
        engine::Material& m = material(label);
        image.material = m;
        // `swatchMaterials` therefore follows the order of `dots`; reordering that table reorders
        // this list.
        item.swatchMaterials.push_back(&recolor(dot.gameObject(), m, label));
    }
    engine::RectTransform& texts = ui_kit::MakeRect(e, "Texts", row.transform(), {650, 220});
    engine::RectTransform& header =
        ui_kit::MakeRect(e, "Name", texts.transform(), {650, 80}, {0.5f, 0.5f}, {0, 60});
    engine::Text& headerText = ui_kit::AddText(header, "", 56);
    b.style.ReadableOn(headerText, "panel");
    auto& fitHeader = header.gameObject().AddComponent<FitText>();
    fitHeader.text = headerText;
    fitHeader.largest = 56;
    fitHeader.smallest = 28;
    engine::RectTransform& description =
        ui_kit::MakeRect(e, "Description", texts.transform(), {650, 120}, {0.5f, 0.5f}, {0, -45});
    engine::Text& descriptionText = ui_kit::AddText(description, "", 36);
    b.style.ReadableOn(descriptionText, "panel");
    auto& fitDescription = description.gameObject().AddComponent<FitText>();
    fitDescription.text = descriptionText;
    fitDescription.largest = 36;
    fitDescription.smallest = 20;

    // A child of the entry and not of the row, so the layout group does not take it for another
    // column; the same goes for the lock below. At 984 by 284 it stands out 12 on each side of the
    // 960 by 260 button.
    engine::RectTransform& ringRect = ui_kit::MakeRect(e, "InUse", root.transform(), {984, 284});
    engine::Image& ring = ui_kit::AddImage(ringRect, Color::White());
    ring.sprite = &ui_kit::RoundedRectSprite(e, 984, 284, 56, 10);
    ring.raycastTarget = false;
    b.style.Accent(ring);
    engine::RectTransform& lockRect =
        ui_kit::MakeRect(e, "Lock", root.transform(), {96, 96}, {0.5f, 0.5f}, {420, 72});
    engine::Image& lock = ui_kit::AddImage(lockRect, kLockTint);
    lock.sprite = b.a.menu->lock;
    lock.raycastTarget = false;
    // The lock is placed by hand at x 420, outside the row's layout, so it has to be registered to
    // reach -420 in right-to-left languages.
    b.mirror->Place(lockRect);

    item.itemButton = button;
    item.itemImage = sky;
    item.headerText = headerText;
    item.descriptionText = descriptionText;
    item.backgroundImage = ring;
    item.lockImage = lock;
    Ref<PaletteItem> self(&item);
    OnPress(button, [self] {
        if (self) self->ClickOnItem();
    });
    return root;
}

// Fills the palettes screen and returns its page component. The press that opens the page is not
// wired here but in BuildMenuPages, which has both the home screen and this page at hand.
PalettesPage& BuildPalettesPage(Builder& b, engine::RectTransform& screen, HomeUI& home) {
    Engine& e = b.e;
    engine::Transform& t = screen.transform();
    auto& page = screen.gameObject().AddComponent<PalettesPage>();
    Ref<HomeUI> h(&home);
    Ref<GameEvent> sound = b.pageChanged;
    b.BackButton(t, [h, sound] {
        if (h) h->BackHomeButton();
        if (sound) sound->Raise();
    });
    b.Label(b.Title(t), &Language::colorsButton);
    engine::Text& howTo = b.style.SkyText(t, "HowTo", {960, 160}, {0, 690}, 38, "sky_top");
    page.howToText = howTo;
    page.howToLocalized = b.a.menu->Text("palettes_how_to");
    page.userSettings = b.kit.userSettings;
    page.allPalettes = b.kit.allColors;
    page.transitionTime = 0.45f;
    page.transitionEase = engine::Ease::InOutCubic;
    engine::RectTransform& holders =
        ui_kit::MakeRect(e, "PalettePages", t, {980, 1240}, {0.5f, 0.5f}, {0, -90});
    // Numbers the entries straight through both holders: with 4 to a page the first holds 0 to 3
    // and the second 4 to 7. The 4 in `h2 * 4` goes with kPalettesPerPage. With more entries to a
    // page the two holders would produce the same numbers, and so share materials by name.
    for (int h2 = 0; h2 < 2; ++h2) {
        engine::RectTransform& holderRect = ui_kit::MakeRect(e, "PalettesPage" + std::to_string(h2),
                                                             holders.transform(), {980, 1240});
        auto& holder = holderRect.gameObject().AddComponent<PaletteItemsHolder>();
        holder.rectTransform = holderRect;
        holder.canvasGroup = holderRect.gameObject().AddComponent<engine::CanvasGroup>();
        // Both holders start switched off; neither is picked as the first to show at this point.
        SetGroupNow(holder.canvasGroup.get(), false);
        auto& column = holderRect.gameObject().AddComponent<engine::VerticalLayoutGroup>();
        // Four entries take 4 * 260 + 3 * 44 = 1172 of the holder's 1240.
        column.spacing = 44;
        column.childAlignment = engine::TextAnchor::UpperCenter;
        column.childForceExpandWidth = false;
        column.childForceExpandHeight = false;
        for (int i = 0; i < PalettesPage::kPalettesPerPage; ++i)
            holder.paletteItems.push_back(
                PaletteEntry(b, holderRect.transform(), h2 * 4 + i).GetComponent<PaletteItem>());
        page.paletteItemsHolders[size_t(h2)] = holder;
    }
    Ref<PalettesPage> p(&page);
    engine::Button& previous = b.Arrow(t, "PreviousPalettes", false, {-200, -800}, {200, 180});
    engine::Button& next = b.Arrow(t, "NextPalettes", true, {200, -800}, {200, 180});
    OnPress(previous, [p, sound] {
        if (p) p->PreviousPage();
        if (sound) sound->Raise();
    });
    OnPress(next, [p, sound] {
        if (p) p->NextPage();
        if (sound) sound->Raise();
    });
    page.previousButton = previous;
    page.nextButton = next;
    // The arrow's glyph, handed over apart from the button that carries it.
    page.previousIndicator = LabelOf(previous).gameObject();
    page.nextIndicator = LabelOf(next).gameObject();
    return page;
}

}  // namespace

// --- options --------------------------------------------------------------------------------

namespace {

// An on/off switch: the knob on the right of an accent track when on, on the left of a grey
// track when off.
class SwitchLook : public engine::Component {
  public:
    Ref<engine::Toggle> toggle;
    Ref<engine::Image> track;
    Ref<engine::Image> offKnob;

  protected:
    // Polls the toggle, so the look is right however the value was changed. Without a toggle it
    // leaves everything alone, and the track and the off knob are each optional.
    void LateUpdate() override {
        if (!toggle) return;
        bool on = toggle->isOn();
        // The knob for "on" is the toggle's own graphic, set in BuildOptionsPage, so only its
        // counterpart is handled here.
        if (offKnob) SetShown(&offKnob->gameObject(), !on);
        if (track) track->color = on ? Color::White() : Color(0.5f, 0.5f, 0.55f, 1);
    }
};

// Texts from menu text files, relabelled when enabled and on every language change.
class LocalizedLabels : public engine::Component {
  public:
    std::vector<std::pair<Ref<engine::Text>, Ref<LocalizedTextObject>>> labels;

    // Does nothing until there is a manager with a language. Both enabling and the language event
    // lead here, so a page that was inactive during a change catches up when it is enabled. Pairs
    // with a missing text or object are skipped one by one.
    void Relabel() {
        LocalizationManager* manager = LocalizationManager::Instance(engine());
        Language* language = manager ? manager->GetLanguage() : nullptr;
        if (!language) return;
        for (const auto& [text, object] : labels) {
            if (!text || !object) continue;
            language->ChangeFonts({text.get()});
            text->text = object->GetCorrespondingText(language->languageCode);
        }
    }

  protected:
    void OnEnable() override { Relabel(); }
};

// Gives `host` its own labels and listener. The options card uses this and not the Builder's
// lists, because the in-game overlay is built without a Builder.
void RelabelWithLanguage(
    SceneObject& host, ProgressKit& kit,
    std::vector<std::pair<Ref<engine::Text>, Ref<LocalizedTextObject>>> texts) {
    auto& labels = host.AddComponent<LocalizedLabels>();
    labels.labels = std::move(texts);
    Ref<LocalizedLabels> l(&labels);
    Listen(host, kit.localizeLanguage, [l] {
        if (l) l->Relabel();
    });
}

// The language buttons: each shows the language's icon and its own name in its own script.
engine::Template& LanguageButtonTemplate(Engine& e, ProgressKit& kit) {
    const std::string name = "menu_language_button";
    // The template is an asset found by name: the first call creates it and later calls get the
    // same one, along with the kit pointer its factory captured then.
    if (auto* t = e.assets().Find<engine::Template>(name)) return *t;
    ProgressKit* k = &kit;  // an asset: it lives for the whole run
    auto& t = e.assets().Create<engine::Template>(name);
    // Runs for each button made from the template. The template can outlast the scene that created
    // it, so the factory captures nothing but the kit and makes a MenuStyle of its own on the new
    // holder.
    t.SetFactory([k](Engine& en) -> SceneObject& {
        SceneObject& holder = en.CreateObject("LanguageHolder");
        holder.AddComponent<engine::RectTransform>().sizeDelta = {280, 110};
        MenuStyle style(en, *k, holder);
        engine::Button& b = style.Button(holder.transform(), "Language", {280, 110}, {0, 0}, 44);
        engine::Text& name = LabelOf(b);
        // Name and icon share the 280 width: the icon covers x -130 to -50 and the name -45 to
        // 125.
        name.rectTransform().sizeDelta = {170, 90};
        name.rectTransform().SetAnchoredPosition({40, 0});
        engine::RectTransform& iconRect =
            ui_kit::MakeRect(en, "Icon", b.transform(), {80, 60}, {0.5f, 0.5f}, {-90, 0});
        engine::Image& icon = ui_kit::AddImage(iconRect, Color::White());
        icon.raycastTarget = false;
        style.Accent(icon);  // the badge is a white shape, tinted
        auto& entry = holder.AddComponent<LanguageButton>();
        entry.languageName = name;
        entry.buttonImage = icon;
        entry.button = b;
        Ref<LanguageButton> self(&entry);
        OnPress(b, [self] {
            if (self) self->SelectLanguage();
        });
        return holder;
    });
    return t;
}

}  // namespace

// Builds the options card from top to bottom for the menu or, with `inGameOptions`, a shorter one
// without languages, deletion and credits but with a home button. `menu` may be null: the texts
// that come from it are then not registered. The labels gathered on the way are handed over near
// the end, so a new one has to be added before that.
OptionsPage& BuildOptionsPage(Engine& e, MenuStyle& style, const MenuContent* menu,
                              engine::Transform& parent, bool inGameOptions) {
    ProgressKit& kit = style.kit;
    // The heights go with the steps taken by `y` below. The last element stands at -285 on the
    // short card, whose bottom is -430, and at -590 on the tall one, whose bottom is -790.
    float height = inGameOptions ? 860 : 1580;
    engine::Image& face = style.Card(parent, "OptionsCard", {980, height}, {0, -50}, 64);
    SceneObject& card = MenuStyle::CardOf(face);
    engine::Transform& t = card.transform();
    auto& page = card.AddComponent<OptionsPage>();
    page.inGameOptions = inGameOptions;
    std::vector<std::pair<Ref<engine::Text>, Ref<LocalizedTextObject>>> labels;
    // Adds one centred line that can shrink to half its size, in a box 1.7 times as high as the
    // text: 88.4 for size 52. It is created empty, and its words come from the page or from
    // `labels`.
    auto text = [&](const std::string& name, float y, float size,
                    float width = 900) -> engine::Text& {
        engine::RectTransform& r =
            ui_kit::MakeRect(e, name, t, {width, size * 1.7f}, {0.5f, 0.5f}, {0, y});
        engine::Text& label = ui_kit::AddText(r, "", size);
        style.ReadableOn(label, "panel");
        auto& fit = r.gameObject().AddComponent<FitText>();
        fit.text = label;
        fit.largest = size;
        fit.smallest = size * 0.5f;
        return label;
    };
    Ref<OptionsPage> self(&page);
    // Running height of the next element, measured from the card's centre. It starts 80 below the
    // top edge: 350 on the short card, 710 on the tall one.
    float y = height / 2 - 80;

    page.controlsText = text("Controls", y, 52);
    y -= 125;
    std::array<engine::Button*, 3> schemes{};
    for (int i = 0; i < 3; ++i) {
        // Centres at -310, 0 and 310 with a width of 290 leave gaps of 20 and reach 455 of the
        // card's 490.
        schemes[size_t(i)] = &style.Button(t, "Scheme" + std::to_string(i), {290, 120},
                                           {-310.0f + 310.0f * i, y}, 42, true);
        // The scheme in use cannot be pressed: it shows greyed, the others in the accent colour.
        schemes[size_t(i)]->colors.disabledColor = Color(0.6f, 0.6f, 0.65f, 0.6f);
        // `i` is captured by value, so each button keeps its own scheme number. The number is the
        // argument of ChangeInput, which ties the order of this array to the fields assigned
        // below.
        OnPress(*schemes[size_t(i)], [self, i] {
            if (self) self->ChangeInput(i);
        });
    }
    page.buttonInput = schemes[0];
    page.swipeInput = schemes[1];
    page.fourKeyInput = schemes[2];
    page.buttonInputText = LabelOf(*schemes[0]);
    page.swipeInputText = LabelOf(*schemes[1]);
    page.fourKeyInputText = LabelOf(*schemes[2]);

    y -= 130;
    page.soundText = text("Sound", y, 52);
    std::array<engine::Toggle*, 2> toggles{};
    const char* names[] = {"menu_music", "menu_sound_effects"};
    for (int i = 0; i < 2; ++i) {
        // Lowered before the row is placed, so `y` ends on the last row and the next block
        // measures its step from there.
        y -= 115;
        engine::RectTransform& row =
            ui_kit::MakeRect(e, names[i], t, {860, 100}, {0.5f, 0.5f}, {0, y});
        engine::RectTransform& nameRect =
            ui_kit::MakeRect(e, "Name", row.transform(), {600, 90}, {0.5f, 0.5f}, {-120, 0});
        engine::Text& name = ui_kit::AddText(nameRect, "", 46);
        style.ReadableOn(name, "panel");
        if (menu) labels.push_back({&name, menu->Text(names[i])});
        engine::Image& track = style.Card(row.transform(), "Switch", {170, 90}, {330, 0}, 45, true);
        SceneObject& switchObject = MenuStyle::CardOf(track);
        auto& toggle = switchObject.AddComponent<engine::Toggle>();
        toggle.targetGraphic = track;
        // The knobs stand 40 to either side of the centre. Each reaches 40 + 33 = 73 of the
        // track's half width of 85, which leaves 12, the same as above and below: (90 - 66) / 2.
        engine::RectTransform& knob =
            ui_kit::MakeRect(e, "Knob", switchObject.transform(), {66, 66}, {0.5f, 0.5f}, {40, 0});
        engine::Image& knobImage = ui_kit::AddImage(knob, Color::White());
        knobImage.sprite = &ui_kit::RoundedRectSprite(e, 66, 66, 33);
        knobImage.raycastTarget = false;
        toggle.graphic = knobImage;
        engine::RectTransform& offKnob = ui_kit::MakeRect(e, "OffKnob", switchObject.transform(),
                                                          {66, 66}, {0.5f, 0.5f}, {-40, 0});
        engine::Image& offImage = ui_kit::AddImage(offKnob, Color(1, 1, 1, 0.6f));
        offImage.sprite = &ui_kit::RoundedRectSprite(e, 66, 66, 33);
        offImage.raycastTarget = false;
        // Off: the knob on the left of a grey track.
        auto& look = switchObject.AddComponent<SwitchLook>();
        look.toggle = toggle;
        look.track = track;
        look.offKnob = offImage;
        toggles[size_t(i)] = &toggle;
    }
    // Follows the order of `names`: music first, then sound effects. Swapping the names without
    // these two lines would put each label beside the other's switch.
    page.musicToggle = toggles[0];
    page.sfxToggle = toggles[1];
    toggles[0]->onValueChanged.authored.Add([self](bool on) {
        if (self) self->ChangeMusic(on);
    });
    toggles[1]->onValueChanged.authored.Add([self](bool on) {
        if (self) self->ChangeSFX(on);
    });
    page.inputType = kit.inputType;
    page.musicOn = kit.musicOn;
    page.sfxOn = kit.sfxOn;

    if (!inGameOptions) {
        y -= 120;
        engine::Text& languageHeading = text("LanguageHeading", y, 52);
        if (menu) labels.push_back({&languageHeading, menu->Text("menu_language")});
        y -= 155;
        // The grid is 240 high, room for two rows of 110 with a gap of 20. It gets no buttons
        // here; the selector is given the template for them.
        engine::RectTransform& grid =
            ui_kit::MakeRect(e, "Languages", t, {900, 240}, {0.5f, 0.5f}, {0, y - 30});
        auto& placer = grid.gameObject().AddComponent<GridPlacer>();
        placer.columns = 3;
        placer.cell = {280, 110};
        placer.spacing = {20, 20};
        auto& selector = grid.gameObject().AddComponent<LanguageSelector>();
        selector.currentLanguage = kit.currentLanguage;
        selector.allLanguages = kit.languages;
        selector.languageButton = LanguageButtonTemplate(e, kit);
        selector.localizeEvent = kit.localizeLanguage;
        Ref<GridPlacer> p(&placer);
        // Only flips the flag: the placer reads it on its next LateUpdate and moves the buttons
        // then. When no language is set the grid keeps its direction.
        Listen(card, kit.localizeLanguage, [p, &e] {
            Language* language = CurrentLanguage(e);
            if (p && language) p->rightToLeft = language->rightToLeft;
        });
        y -= 180;
    } else {
        y -= 70;
    }

    // Common step to the last block: -135 - 70 - 80 = -285 for the home button in game, -50 - 180
    // - 80 = -310 for the delete button in the menu.
    y -= 80;
    if (inGameOptions) {
        engine::Button& home = style.Button(t, "Home", {600, 120}, {0, y}, 48, true);
        LabelOf(home).text = "\u2302";
        OnPress(home, [self] {
            if (self) self->GoHome();
        });
    } else {
        engine::Button& erase = style.Button(t, "DeleteProgress", {600, 110}, {0, y}, 44);
        if (menu) labels.push_back({&LabelOf(erase), menu->Text("menu_delete_progress")});
        OnPress(erase, [self] {
            if (self) self->ResetProgress();
        });
        y -= 110;
        page.designCreditsText = text("CreditDesign", y, 32);
        page.fontsCreditsText = text("CreditFonts", y - 52, 32);
        page.soundCreditsText = text("CreditSound", y - 104, 32);
        if (menu) {
            page.designCreditsTextObject = menu->Text("credits_design");
            page.fontsCreditsTextObject = menu->Text("credits_fonts");
            page.soundCreditsTextObject = menu->Text("credits_sound");
        }
        page.versionText = text("Version", y - 170, 30);
    }
    // The card listens for itself, so it is translated in the play scene too, where the listener
    // of BuildMenuPages does not exist.
    Listen(card, kit.localizeLanguage, [self] {
        if (self) self->LocalizeText();
    });
    RelabelWithLanguage(card, kit, std::move(labels));
    // Options are saved as soon as they change; after a deletion they are read again.
    GameEvent& saveEvent = FindOrCreate<GameEvent>(e, "SaveGameOptions");
    // Found by name or created, so the card always has an event to raise and to listen to,
    // whichever code asked for it first.
    GameEvent& loadOptions = FindOrCreate<GameEvent>(e, "LoadGameOptions");
    GameEvent& loadData = FindOrCreate<GameEvent>(e, "LoadGameData");
    page.saveGameOptions = saveEvent;
    page.loadGameOptions = loadOptions;
    page.loadGameData = loadData;
    // The manager is looked up on each event and not captured; the lambdas hold only the engine.
    Listen(card, page.saveGameOptions, [&e] { SaveLoadManager::Instance(e).SaveOptions(); });
    Listen(card, page.loadGameOptions, [&e] { SaveLoadManager::Instance(e).LoadOptions(); });
    Listen(card, page.loadGameData, [&e] { SaveLoadManager::Instance(e).LoadWorldLevelsData(); });
    return page;
}

// Builds the overlay once, hidden, and returns the call that opens it. The close button only hides
// it, so the same overlay is opened each time. The returned call holds a Ref and does nothing once
// the overlay is gone.
std::function<void()> BuildInGameOptions(Engine& e, ProgressKit& kit, const MenuContent* menu,
                                         engine::Transform& canvas) {
    Engine::ConstructionScope scope(e);
    engine::RectTransform& overlay = ui_kit::MakeStretched(e, "InGameOptions", canvas);
    MenuStyle style(e, kit, overlay.gameObject());
    style.FollowPalette();
    auto& group = overlay.gameObject().AddComponent<engine::CanvasGroup>();
    // Made before the panel, so it lies behind it and darkens the scene around the card.
    engine::RectTransform& backdrop = ui_kit::MakeStretched(e, "Backdrop", overlay.transform());
    ui_kit::AddImage(backdrop, Color(0, 0, 0, 0.55f));
    engine::RectTransform& panel = ui_kit::MakeRect(e, "Panel", overlay.transform(), kPage);
    BuildOptionsPage(e, style, menu, panel.transform(), true);
    Ref<engine::CanvasGroup> g(&group);
    // In the top right corner of the card, which is centred at y -50 and so reaches 380 upwards
    // and 490 sideways; the button reaches 370 and 475. Moving or resizing the card means moving
    // this as well.
    engine::Button& close =
        GlyphButton(e, style, panel.transform(), "Close", "\u2715", {140, 140}, {405, 300}, 72);
    // GlyphButton has set the label up for the sky, but this one lies on the card, so it is set up
    // again for the panel.
    style.ReadableOn(LabelOf(close), "panel");
    OnPress(close, [g] {
        if (g) g->gameObject().SetActive(false);
    });
    overlay.gameObject().SetActive(false);
    return [g] {
        if (!g) return;
        // Over everything else of the play scene's canvas (the heads-up display came later).
        g->transform().SetAsLastSibling();
        g->gameObject().SetActive(true);
    };
}

// Goes one step back: from the level select to the world select, from elsewhere to the home page.
// On the home page, or without one, it does nothing.
void MenuBack::Back() {
    HomeUI* h = home.get();
    if (!h) return;
    PageOffset at = h->pageInView();
    if (at.x == 0 && at.y == 0) return;
    if (WorldSelectScreen* w = worlds.get(); w && at.x == h->worldsPageOffset.x && at.y == 0) {
        auto* rect = w->GetComponent<engine::RectTransform>();
        Vec2 from = rect ? rect->anchoredPosition() : Vec2{};
        Vec2 d = from - w->originalPosition();
        // More than one unit away from where the world select started, adding both axes, means the
        // level select is up: fully raised it gives 1920. Smaller leftovers of a slide do not
        // count, and the step then leads home.
        if (std::abs(d.x) + std::abs(d.y) > 1) {
            w->BackToWorldSelect();
            return;
        }
    }
    h->BackHomeButton();
}

// Builds the whole menu under `pages` and returns what the scene needs to hold. `a.kit` must not
// be null. The order matters: home comes first because the other pages' back buttons call it, and
// the language listener comes last because it copies what the builders have registered.
MenuPages BuildMenuPages(Engine& e, const MenuSceneAssets& a, MenuStyle& style,
                         engine::RectTransform& pages) {
    ProgressKit& kit = *a.kit;
    SceneObject& host = e.CreateObject("MenuPagesWiring");
    // The braces fill the first five fields in the order they are declared, so that order must not
    // change; the mirror and the lists take their defaults.
    Builder b{e, a, style, kit, host};
    // May find nothing; each place that raises it tests the handle first.
    b.pageChanged = e.assets().Find<GameEvent>(kPageChangedName);
    MenuPages out;
    out.back = host.AddComponent<MenuBack>();

    // Home stands in the middle, worlds to the right, options to the left and palettes above.
    // These places and the offsets set in BuildHome have to agree.
    engine::RectTransform& homeScreen = Screen(e, "Home", pages.transform(), {0, 0});
    engine::RectTransform& worldsPage =
        ui_kit::MakeRect(e, "WorldsPage", pages.transform(), kPage, {0.5f, 0.5f}, {kPage.x, 0});
    engine::RectTransform& optionsScreen =
        Screen(e, "OptionsScreen", pages.transform(), {-kPage.x, 0});
    engine::RectTransform& palettesScreen =
        Screen(e, "PalettesScreen", pages.transform(), {0, kPage.y});
    out.screens.push_back(&homeScreen);

    HomeUI& home = BuildHome(b, homeScreen);
    out.home = &home;
    out.back->home = home;
    BuildWorldsPage(b, worldsPage, home, out);

    Ref<HomeUI> h(&home);
    Ref<GameEvent> sound = b.pageChanged;
    b.BackButton(optionsScreen.transform(), [h, sound] {
        if (h) h->BackHomeButton();
        if (sound) sound->Raise();
    });
    b.Label(b.Title(optionsScreen.transform()), "menu_options");
    BuildOptionsPage(e, style, a.menu, optionsScreen.transform(), false);
    out.screens.push_back(&optionsScreen);

    PalettesPage& palettes = BuildPalettesPage(b, palettesScreen, home);
    out.screens.push_back(&palettesScreen);

    // The palettes page opens on the page of the equipped palette; page changes sound.
    Ref<PalettesPage> p(&palettes);
    // StartingPage runs before StoreButton, so the right page of palettes is already chosen when
    // the screen starts to come into view.
    if (home.colorsButton)
        OnPress(*home.colorsButton, [h, p, sound] {
            if (p) p->StartingPage();
            if (h) h->StoreButton();
            if (sound) sound->Raise();
        });
    if (home.worldsButton)
        OnPress(*home.worldsButton, [sound] {
            if (sound) sound->Raise();
        });

    // The language event relabels every page and mirrors the layout for right-to-left
    // languages; the choice is saved.
    Ref<WorldSelectScreen> worlds = out.back->worlds;
    // The listener outlives the Builder, so everything it needs is copied. The mirror is a shared
    // pointer, so the listener works on the very object the builders filled; the two text lists
    // are copies as they stand now.
    std::shared_ptr<Mirror> mirror = b.mirror;
    auto menuTexts = b.menuTexts;
    auto languageTexts = b.languageTexts;
    // Stays empty when there is no world select, and the listener tests it before use.
    Ref<LevelSelectScreen> levels = worlds ? worlds->levelSelectScreen : Ref<LevelSelectScreen>();
    Listen(host, kit.localizeLanguage,
           [&e, h, p, worlds, levels, mirror, menuTexts, languageTexts] {
               Language* language = CurrentLanguage(e);
               // Without a language nothing is touched, and nothing is saved either.
               if (!language) return;
               bool rtl = language->rightToLeft;
               mirror->Apply(rtl);
               for (const auto& [text, object] : menuTexts) {
                   if (!text || !object) continue;
                   language->ChangeFonts({text.get()});
                   text->text = object->GetCorrespondingText(language->languageCode);
               }
               for (const auto& [text, field] : languageTexts) {
                   if (!text) continue;
                   language->ChangeFonts({text.get()});
                   text->text = language->*field;
               }
               if (h) h->UpdateLanguage();
               if (p) p->UpdateLanguage();
               if (worlds) {
                   worlds->RefreshLanguage();
                   // Next comes from the side reading goes to.
                   worlds->worldSelectPosition = {rtl ? 1080.0f : -1080.0f, 0};
               }
               // Level pages and palette pages both turn their sliding direction with the script:
               // to the right for left-to-right languages, to the left for the others.
               if (levels) levels->levelPageDirection = {rtl ? -1920.0f : 1920.0f, 0};
               if (p) p->levelPageDirection = {rtl ? -1920.0f : 1920.0f, 0};
               // Comes last, and runs on each language event that finds a language, not only when
               // the player picks a new one.
               SaveLoadManager::Instance(e).SaveLanguage();
           });
    return out;
}

}  // namespace tandem
