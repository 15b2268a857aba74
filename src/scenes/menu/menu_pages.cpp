/*
 * Builds the menu's pages side by side on one large surface and connects what no page can connect
 * alone. A shared MenuBuilder passes through the page builders, collecting the texts to translate
 * and the rectangles to mirror. Once all of them have run, a LanguageChange is made from what was
 * collected and put on the language event. The returned MenuPages carries the home screen, the
 * list of screens and the MenuBack that steps back through them.
 */
#include "scenes/menu/menu_pages.hpp"

#include "content/menu_content.hpp"
#include "core/game_event.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/audio_wiring.hpp"
#include "scenes/menu/home_page.hpp"
#include "scenes/menu/menu_parts.hpp"
#include "scenes/menu/options_page.hpp"
#include "scenes/menu/palettes_page.hpp"
#include "scenes/menu/worlds_page.hpp"
#include "scenes/menu_scene.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/screens/home_ui.hpp"
#include "ui/screens/level_select_screen.hpp"
#include "ui/screens/palettes_page.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/world_select_screen.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using menu::kPage;
using menu::MenuBuilder;

void BuildOptionsScreen(MenuBuilder& b, engine::RectTransform& screen, HomeUI& home) {
    Ref<HomeUI> h(&home);
    auto pageSound = b.PageSound();
    b.BackButton(screen.transform(), [h, pageSound] {
        if (h) h->BackHomeButton();
        pageSound();
    });
    b.Label(b.Title(screen.transform()), "menu_options");
    BuildOptionsPage(b.e, b.style, b.a.menu, screen.transform(), false);
}

// The palettes page opens on the page of the equipped palette; page changes sound.
void WireHomeButtons(MenuBuilder& b, HomeUI& home, PalettesPage& palettes) {
    // Both pages must exist by now: the Colors press needs the palettes page to choose where it
    // opens and HomeUI to move there.
    Ref<HomeUI> h(&home);
    Ref<PalettesPage> p(&palettes);
    auto pageSound = b.PageSound();
    if (home.colorsButton)
        menu::OnPress(*home.colorsButton, [h, p, pageSound] {
            // The page is chosen before the move starts, so the palettes slide into view already
            // on the right one.
            if (p) p->StartingPage();
            if (h) h->StoreButton();
            pageSound();
        });
    // The move itself was wired when the home page was built; this second handler adds just the
    // sound.
    if (home.worldsButton) menu::OnPress(*home.worldsButton, pageSound);
}

// What a language change does to the pages, besides the labels each page relabels itself.
struct LanguageChange {
    Engine* e;
    Ref<HomeUI> home;
    Ref<PalettesPage> palettes;
    Ref<WorldSelectScreen> worlds;
    Ref<LevelSelectScreen> levels;
    // Shared with the builder rather than copied, unlike the two text lists below, which are fixed
    // when this object is made.
    std::shared_ptr<menu::Mirror> mirror;
    decltype(MenuBuilder::menuTexts) menuTexts;
    decltype(MenuBuilder::languageTexts) languageTexts;

    void Relabel(Language& language) const {
        for (const auto& [text, object] : menuTexts) {
            if (!text || !object) continue;
            language.ChangeFonts({text.get()});
            text->text = object->GetCorrespondingText(language.languageCode);
        }
        // These texts take their words from a member of Language itself, picked by a pointer to
        // member, where the ones above look theirs up by language code.
        for (const auto& [text, field] : languageTexts) {
            if (!text) continue;
            language.ChangeFonts({text.get()});
            text->text = language.*field;
        }
    }

    // Next comes from the side reading goes to.
    void TurnPages(bool rightToLeft) const {
        // The world select's position and the paging direction have opposite signs: left to right,
        // the worlds sit at -1080 while the next page comes from +1920; right to left, both flip.
        if (worlds) worlds->worldSelectPosition = {rightToLeft ? 1080.0f : -1080.0f, 0};
        engine::Vec2 next{rightToLeft ? -1920.0f : 1920.0f, 0};
        if (levels) levels->levelPageDirection = next;
        if (palettes) palettes->levelPageDirection = next;
    }

    void operator()() const {
        Language* language = CurrentLanguage(*e);
        // Without a current language nothing is mirrored, relabelled or saved.
        if (!language) return;
        mirror->Apply(language->rightToLeft);
        Relabel(*language);
        if (home) home->UpdateLanguage();
        if (palettes) palettes->UpdateLanguage();
        if (worlds) worlds->RefreshLanguage();
        TurnPages(language->rightToLeft);
        // Saved last, and on every raise of the event, whatever raised it.
        e->Get<SaveLoadManager>().SaveLanguage();
    }
};

}  // namespace

MenuPages BuildMenuPages(Engine& e, const MenuSceneAssets& a, MenuStyle& style,
                         engine::RectTransform& pages) {
    ProgressKit& kit = *a.kit;
    SceneObject& host = e.CreateObject("MenuPagesWiring");
    MenuBuilder b{e, a, style, kit, host};
    b.pageChanged = e.assets().Find<GameEvent>(kPageChangedName);
    MenuPages out;
    out.back = host.AddComponent<MenuBack>();

    // Home is at the centre with the other pages one page away: worlds to the right, options to
    // the left, palettes above. HomeUI's page offsets are the negatives of these positions.
    engine::RectTransform& homeScreen = menu::Screen(e, "Home", pages.transform(), {0, 0});
    engine::RectTransform& worldsPage =
        ui_kit::MakeRect(e, "WorldsPage", pages.transform(), kPage, {0.5f, 0.5f}, {kPage.x, 0});
    engine::RectTransform& optionsScreen =
        menu::Screen(e, "OptionsScreen", pages.transform(), {-kPage.x, 0});
    engine::RectTransform& palettesScreen =
        menu::Screen(e, "PalettesScreen", pages.transform(), {0, kPage.y});
    out.screens.push_back(&homeScreen);

    HomeUI& home = menu::BuildHomePage(b, homeScreen);
    out.home = &home;
    out.back->home = home;
    // BuildWorldsPage is also given the list of screens, so anything it adds lands between home
    // and options. It comes before the language wiring, which reads levelSelectScreen from its
    // result.
    WorldSelectScreen& worlds = menu::BuildWorldsPage(b, worldsPage, home, out.screens);
    out.back->worlds = worlds;
    BuildOptionsScreen(b, optionsScreen, home);
    out.screens.push_back(&optionsScreen);
    PalettesPage& palettes = menu::BuildPalettesPage(b, palettesScreen, home);
    out.screens.push_back(&palettesScreen);
    WireHomeButtons(b, home, palettes);

    // The language event relabels every page and mirrors the layout for right-to-left
    // languages; the choice is saved.
    Listen(host, kit.localizeLanguage,
           LanguageChange{&e, &home, &palettes, &worlds, worlds.levelSelectScreen, b.mirror,
                          b.menuTexts, b.languageTexts});
    return out;
}

}  // namespace tandem
