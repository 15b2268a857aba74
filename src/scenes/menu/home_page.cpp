/*
 * Assembles the home screen around one HomeUI component, which receives the buttons and labels as
 * they are made and handles most of the presses. SetUpHome has to run before AddLinks, because the
 * links read the addresses it stores to decide whether they show. The Colors button leaves here
 * without an action, which WireHomeButtons adds once the palettes page exists. Create goes past
 * HomeUI, straight to the scene cover.
 */
#include "scenes/menu/home_page.hpp"

#include "content/menu_content.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/vertical_layout_group.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/menu_scene.hpp"
#include "scenes/scene_index.hpp"
#include "ui/scene_transitions.hpp"
#include "ui/screens/home_ui.hpp"
#include "ui/ui_kit.hpp"

namespace tandem::menu {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;

void SetUpHome(MenuBuilder& b, HomeUI& home) {
    // Offsets are in whole pages and opposite to where BuildMenuPages puts each page: the worlds
    // page lies one page to the right, so the pages move by -1 to bring it into view. Moving a
    // page there means changing its offset here; MenuBack compares against worldsPageOffset too.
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
}

void AddTitleAndPawns(MenuBuilder& b, engine::Transform& t) {
    engine::Text& title = b.style.SkyText(t, "GameTitle", {1000, 240}, {0, 700}, 190, "sky_top");
    title.text = "Tandem";
    engine::Sprite* pawns = b.a.menu->splashPawns.get();
    // Without splash art the screen keeps its title and simply has no picture.
    if (!pawns) return;
    engine::RectTransform& picture =
        ui_kit::MakeRect(b.e, "Pawns", t, {360, 360}, {0.5f, 0.5f}, {0, 400});
    ui_kit::AddImage(picture, Color::White()).sprite = pawns;
    // The picture is decoration, so it must not take presses meant for what lies beneath it.
    picture.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
}

// The main buttons in a column that closes up when a new player has only play and options.
void AddMainButtons(MenuBuilder& b, engine::Transform& t, HomeUI& home) {
    // The handlers hold a Ref rather than a plain reference and test it on each press, so a press
    // after the HomeUI is gone does nothing.
    Ref<HomeUI> h(&home);
    // The height is exactly five buttons and four gaps: 220 + 4 * 150 + 4 * 26 = 924. Adding a
    // button or changing a size means working it out again.
    engine::RectTransform& column =
        ui_kit::MakeRect(b.e, "MainButtons", t, {760, 924}, {0.5f, 0.5f}, {0, -240});
    auto& layout = column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 26;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    engine::Transform& c = column.transform();
    // The buttons are given position {0, 0} because the layout group places them.
    engine::Button& play = b.style.Button(c, "Play", {720, 220}, {0, 0}, 96, true);
    home.playButton = play;
    home.playButtonText = LabelOf(play);
    OnPress(play, [h] {
        if (h) h->ContinueButton();
    });
    engine::Button& worlds = b.style.Button(c, "Worlds", {720, 150}, {0, 0}, 66);
    home.worldsButton = worlds;
    home.worldsButtonTXT = LabelOf(worlds);
    OnPress(worlds, [h] {
        if (h) h->WorldsButton();
    });
    engine::Button& colors = b.style.Button(c, "Colors", {720, 150}, {0, 0}, 66);
    // HomeUI gets this button so that WireHomeButtons can reach it later; its press also has to
    // choose the palettes page to open on.
    home.colorsButton = colors;
    home.colorsButtonTXT = LabelOf(colors);
    engine::Button& options = b.style.Button(c, "Options", {720, 150}, {0, 0}, 66);
    b.Label(LabelOf(options), "menu_options");
    OnPress(options, [h] {
        if (h) h->OptionsButton();
    });
    // The level editor, a scene of its own behind the scene cover.
    engine::Button& create = b.style.Button(c, "Create", {720, 150}, {0, 0}, 66);
    b.Label(LabelOf(create), "editor_create");
    // The cover is looked up at the press, not now, so this page does not depend on one existing
    // while it is built; with none live the press does nothing.
    engine::Engine* e = &b.e;
    OnPress(create, [e] {
        if (auto* cover = FindLive<SceneTransitions>(*e)) cover->AnimateIn(kEditorSceneIndex);
    });
}

void AddLinks(MenuBuilder& b, engine::Transform& t, HomeUI& home) {
    Ref<HomeUI> h(&home);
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
    // All three links are handed to the mirror, so the row can turn around with right-to-left
    // languages; the centred credit line needs no such step.
    for (engine::Button* link : {&more, &maker, &artist})
        b.mirror->Place(*link->GetComponent<engine::RectTransform>());
    // A link with an empty address is hidden, and the others keep their places rather than closing
    // the gap.
    more.gameObject().SetActive(!home.moreGamesUrl.empty());
    maker.gameObject().SetActive(!home.twitter.empty());
    artist.gameObject().SetActive(!home.instagram.empty());

    engine::Text& credit = b.style.SkyText(t, "Credit", {1000, 70}, {0, -880}, 34, "sky_bottom");
    home.byOrlenbyText = credit;
    home.byOrlenbyObject = b.a.menu->Text("credit_line");
}

}  // namespace

HomeUI& BuildHomePage(MenuBuilder& b, engine::RectTransform& screen) {
    engine::Transform& t = screen.transform();
    auto& home = screen.gameObject().AddComponent<HomeUI>();
    SetUpHome(b, home);
    AddTitleAndPawns(b, t);
    AddMainButtons(b, t, home);
    AddLinks(b, t, home);
    return home;
}

}  // namespace tandem::menu
