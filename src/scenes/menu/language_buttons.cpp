/*
 * Builds the language grid from three cooperating parts: a template that makes one button, a
 * LanguageSelector that is given the template with the list of languages, and a GridPlacer that
 * positions the children. Pressing a button calls its LanguageButton's SelectLanguage. The kit's
 * localizeLanguage event comes back here to set the side from which the grid fills.
 */
#include "scenes/menu/language_buttons.hpp"

#include <string>

#include "engine/canvas/image.hpp"
#include "engine/template.hpp"
#include "localization/language.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/menu/grid_placer.hpp"
#include "scenes/menu/menu_parts.hpp"
#include "scenes/menu_style.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/screens/language_selector.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;
using engine::SceneObject;

SceneObject& BuildLanguageButton(Engine& en, ProgressKit& kit) {
    SceneObject& holder = en.CreateObject("LanguageHolder");
    // GridPlacer resizes this holder to its cell, but the button inside keeps its own fixed size,
    // so 280 by 110 has to agree here, in the button, in its ring and in the placer's cell.
    holder.AddComponent<engine::RectTransform>().sizeDelta = {280, 110};
    MenuStyle style(en, kit, holder);
    engine::Button& b = style.Button(holder.transform(), "Language", {280, 110}, {0, 0}, 44);
    // The language in use shows as chosen, not greyed.
    menu::MarkAsChoice(style, b, {280, 110});
    engine::Text& name = menu::LabelOf(b);
    // The label is narrowed and moved right to clear the icon: it spans -45 to 125, while the icon
    // spans -130 to -50.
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
    menu::OnPress(b, [self] {
        if (self) self->SelectLanguage();
    });
    return holder;
}

// The language buttons: each shows the language's icon and its own name in its own script.
engine::Template& LanguageButtonTemplate(Engine& e, ProgressKit& kit) {
    const std::string name = "menu_language_button";
    // A template from an earlier call is reused with its factory as it was, so its buttons keep
    // using the kit of that first call.
    if (auto* t = e.assets().Find<engine::Template>(name)) return *t;
    ProgressKit* k = &kit;  // an asset: it lives for the whole run
    auto& t = e.assets().Create<engine::Template>(name);
    // The factory takes the engine as an argument and captures only the kit, so each button is
    // built in the engine that asks for it.
    t.SetFactory([k](Engine& en) -> SceneObject& { return BuildLanguageButton(en, *k); });
    return t;
}

}  // namespace

void BuildLanguageGrid(Engine& e, ProgressKit& kit, SceneObject& card, engine::Transform& parent,
                       float y) {
    engine::RectTransform& grid =
        ui_kit::MakeRect(e, "Languages", parent, {900, 240}, {0.5f, 0.5f}, {0, y});
    // Three cells and two gaps take 880 of the 900 width, and two rows take 110 + 20 + 110 = 240,
    // the full height. More than six languages would run past the rectangle.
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
    Listen(card, kit.localizeLanguage, [p, &e] {
        Language* language = CurrentLanguage(e);
        // Only the flag changes here; the placer moves the buttons in its next LateUpdate. With no
        // current language the side stays as it was.
        if (p && language) p->rightToLeft = language->rightToLeft;
    });
}

}  // namespace tandem
