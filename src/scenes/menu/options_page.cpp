/*
 * Lays out the options card from the top down, either as the home screen's page or as the in-game
 * panel. The sections share one OptionsCard whose y is a cursor: they place controls at it and
 * lower it, so their order in BuildOptionsPage is their order on the card. Along the way they hand
 * controls to the OptionsPage and collect labels and mirrored places, which are wired to the
 * language event after the last section. Callbacks hold a Ref to the page and test it before use.
 */
#include "scenes/menu/options_page.hpp"

#include <array>
#include <string>

#include "content/menu_content.hpp"
#include "core/game_event.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/toggle.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/menu/language_buttons.hpp"
#include "scenes/menu/localized_labels.hpp"
#include "scenes/menu/menu_parts.hpp"
#include "scenes/menu/mirrored_places.hpp"
#include "scenes/menu/switch_look.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/closes_on_back.hpp"
#include "ui/screens/options_page.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using menu::LabelOf;
using menu::OnPress;

// The options card being built: its texts go down the card from the top, at `y`.
struct OptionsCard {
    // The engine, style, card, page and mirror are references, so this helper must not outlive the
    // build. Callbacks copy `self` out of it instead of capturing the helper.
    Engine& e;
    MenuStyle& style;
    const MenuContent* menu;
    SceneObject& card;
    OptionsPage& page;
    Ref<OptionsPage> self;
    // Measured from the card's centre, with up as positive: the full card of height 1580 starts at
    // 710 and the in-game one of 860 at 350.
    float y;
    // The rows that read from the other side in right-to-left languages.
    menu::Mirror& mirror;
    // Collected by Label while the sections are built, then moved out in one go; a label added
    // after that move would not be relabelled.
    LocalizedLabels::Labels labels = {};

    engine::Transform& t() { return card.transform(); }

    // A fitted line of text across the card.
    engine::Text& Text(const std::string& name, float at, float size) {
        // The box is 1.7 times as high as the largest letter size, and the text may shrink to half
        // of it: size 52 gives a box 88.4 high and a smallest size of 26.
        engine::RectTransform& r =
            ui_kit::MakeRect(e, name, t(), {900, size * 1.7f}, {0.5f, 0.5f}, {0, at});
        engine::Text& label = ui_kit::AddText(r, "", size);
        style.ReadableOn(label, "panel");
        auto& fit = r.gameObject().AddComponent<FitText>();
        fit.text = label;
        fit.largest = size;
        fit.smallest = size * 0.5f;
        return label;
    }
    // Without menu content nothing is queued, and the text keeps what it was built with.
    void Label(engine::Text& text, const char* menuText) {
        if (menu) labels.push_back({&text, menu->Text(menuText)});
    }
};

// The three input schemes, in reading order; the one in use cannot be pressed and shows as
// chosen (ringed). A long name takes two lines of the tall button before it gets smaller.
void AddSchemes(OptionsCard& c) {
    c.page.controlsText = c.Text("Controls", c.y, 52);
    c.y -= 135;
    std::array<engine::Button*, 3> schemes{};
    const engine::Vec2 size{290, 150};
    for (int i = 0; i < 3; ++i) {
        // The buttons stand at x -310, 0 and 310 and are 290 wide, which leaves gaps of 20.
        // Mirroring swaps the outer two and leaves the middle one in place.
        schemes[size_t(i)] = &c.style.Button(c.t(), "Scheme" + std::to_string(i), size,
                                             {-310.0f + 310.0f * i, c.y}, 42);
        menu::MarkAsChoice(c.style, *schemes[size_t(i)], size);
        c.mirror.Place(*schemes[size_t(i)]->GetComponent<engine::RectTransform>());
        Ref<OptionsPage> self = c.self;
        // The index passed on is the scheme's number: 0 for buttons, 1 for swipes and 2 for four
        // keys. It has to agree with the assignments to the page below, or a press would choose
        // another scheme than its label names.
        OnPress(*schemes[size_t(i)], [self, i] {
            if (self) self->ChangeInput(i);
        });
    }
    c.page.buttonInput = schemes[0];
    c.page.swipeInput = schemes[1];
    c.page.fourKeyInput = schemes[2];
    c.page.buttonInputText = LabelOf(*schemes[0]);
    c.page.swipeInputText = LabelOf(*schemes[1]);
    c.page.fourKeyInputText = LabelOf(*schemes[2]);
}

// A named row with an on/off switch; off shows the knob on the left of a grey track.
engine::Toggle& AddSwitch(OptionsCard& c, const char* name) {
    Engine& e = c.e;
    engine::RectTransform& row =
        ui_kit::MakeRect(e, name, c.t(), {860, 100}, {0.5f, 0.5f}, {0, c.y});
    engine::RectTransform& nameRect =
        ui_kit::MakeRect(e, "Name", row.transform(), {600, 90}, {0.5f, 0.5f}, {-120, 0});
    engine::Text& label = ui_kit::AddText(nameRect, "", 46);
    c.style.ReadableOn(label, "panel");
    c.Label(label, name);
    // The switch spans x 245 to 415 and the name -420 to 180, so they stay clear of each other.
    // Mirrored, the name is centred at 120 and the switch at -330, still inside the row's 430 on
    // either side.
    engine::Image& track = c.style.Card(row.transform(), "Switch", {170, 90}, {330, 0}, 45, true);
    SceneObject& switchObject = MenuStyle::CardOf(track);
    // The name leads and the switch ends the row, in the language's reading order.
    c.mirror.Place(nameRect);
    c.mirror.Place(*switchObject.GetComponent<engine::RectTransform>());
    auto& toggle = switchObject.AddComponent<engine::Toggle>();
    toggle.targetGraphic = track;
    // Two knobs share the track, one at 40 for on and one at -40 for off. With a half width of 33
    // each reaches 73, inside the track's 85.
    engine::RectTransform& knob =
        ui_kit::MakeRect(e, "Knob", switchObject.transform(), {66, 66}, {0.5f, 0.5f}, {40, 0});
    engine::Image& knobImage = ui_kit::AddImage(knob, Color::White());
    knobImage.sprite = &ui_kit::RoundedRectSprite(e, 66, 66, 33);
    knobImage.raycastTarget = false;
    toggle.graphic = knobImage;
    engine::RectTransform& offKnob =
        ui_kit::MakeRect(e, "OffKnob", switchObject.transform(), {66, 66}, {0.5f, 0.5f}, {-40, 0});
    engine::Image& offImage = ui_kit::AddImage(offKnob, Color(1, 1, 1, 0.6f));
    offImage.sprite = &ui_kit::RoundedRectSprite(e, 66, 66, 33);
    offImage.raycastTarget = false;
    // On is the end of the track reading goes to.
    c.mirror.Place(knob);
    // Knob positions are relative to the switch, so they need places of their own: mirroring the
    // switch moves the track but does not swap its ends.
    c.mirror.Place(offKnob);
    auto& look = switchObject.AddComponent<SwitchLook>();
    look.toggle = toggle;
    look.track = track;
    look.offKnob = offImage;
    return toggle;
}

void AddSound(OptionsCard& c, ProgressKit& kit) {
    c.y -= 145;
    c.page.soundText = c.Text("Sound", c.y, 52);
    c.y -= 115;
    engine::Toggle& music = AddSwitch(c, "menu_music");
    c.y -= 115;
    engine::Toggle& effects = AddSwitch(c, "menu_sound_effects");
    c.page.musicToggle = music;
    c.page.sfxToggle = effects;
    Ref<OptionsPage> self = c.self;
    // The toggle passes its new state, which goes to the page unchanged.
    music.onValueChanged.authored.Add([self](bool on) {
        if (self) self->ChangeMusic(on);
    });
    effects.onValueChanged.authored.Add([self](bool on) {
        if (self) self->ChangeSFX(on);
    });
    // The page gets the kit's own setting values here, the input type for the scheme buttons
    // included.
    c.page.inputType = kit.inputType;
    c.page.musicOn = kit.musicOn;
    c.page.sfxOn = kit.sfxOn;
}

void AddLanguages(OptionsCard& c, ProgressKit& kit) {
    c.y -= 120;
    c.Label(c.Text("LanguageHeading", c.y, 52), "menu_language");
    c.y -= 155;
    // The grid is given a point 30 below the cursor. On the full card the heading is at 80, the
    // cursor then at -75 and the grid at -105; the last step leaves the cursor at -255.
    BuildLanguageGrid(c.e, kit, c.card, c.t(), c.y - 30);
    c.y -= 180;
}

// Built only for the in-game panel, as its last section. Its label is a glyph and needs no
// translation.
void AddHomeButton(OptionsCard& c) {
    engine::Button& home = c.style.Button(c.t(), "Home", {600, 120}, {0, c.y}, 48, true);
    LabelOf(home).text = "\u2302";
    Ref<OptionsPage> self = c.self;
    OnPress(home, [self] {
        if (self) self->GoHome();
    });
}

void AddDeleteAndCredits(OptionsCard& c) {
    engine::Button& erase = c.style.Button(c.t(), "DeleteProgress", {600, 110}, {0, c.y}, 44);
    c.Label(LabelOf(erase), "menu_delete_progress");
    Ref<OptionsPage> self = c.self;
    OnPress(erase, [self] {
        if (self) self->ResetProgress();
    });
    c.y -= 110;
    // The credit lines and the version hang at fixed distances below the cursor, which is not
    // lowered again because nothing follows. On the full card they come to -445, -497, -549 and
    // -615, above the card's lower edge at -790.
    c.page.designCreditsText = c.Text("CreditDesign", c.y, 32);
    c.page.fontsCreditsText = c.Text("CreditFonts", c.y - 52, 32);
    c.page.soundCreditsText = c.Text("CreditSound", c.y - 104, 32);
    // Without menu content the credits get no localized source.
    if (c.menu) {
        c.page.designCreditsTextObject = c.menu->Text("credits_design");
        c.page.fontsCreditsTextObject = c.menu->Text("credits_fonts");
        c.page.soundCreditsTextObject = c.menu->Text("credits_sound");
    }
    c.page.versionText = c.Text("Version", c.y - 170, 30);
}

// Options are saved as soon as they change; after a deletion they are read again.
void WireSaving(Engine& e, SceneObject& card, OptionsPage& page) {
    // The events are looked up by name and made if absent, so the names are what ties this page to
    // other users of the same events. The manager is fetched when an event is raised, not while
    // the page is built.
    page.saveGameOptions = FindOrCreate<GameEvent>(e, "SaveGameOptions");
    page.loadGameOptions = FindOrCreate<GameEvent>(e, "LoadGameOptions");
    page.loadGameData = FindOrCreate<GameEvent>(e, "LoadGameData");
    Listen(card, page.saveGameOptions, [&e] { e.Get<SaveLoadManager>().SaveOptions(); });
    Listen(card, page.loadGameOptions, [&e] { e.Get<SaveLoadManager>().LoadOptions(); });
    Listen(card, page.loadGameData, [&e] { e.Get<SaveLoadManager>().LoadWorldLevelsData(); });
}

}  // namespace

OptionsPage& BuildOptionsPage(Engine& e, MenuStyle& style, const MenuContent* menu,
                              engine::Transform& parent, bool inGameOptions) {
    ProgressKit& kit = style.kit;
    float height = inGameOptions ? 860 : 1580;
    engine::Image& face = style.Card(parent, "OptionsCard", {980, height}, {0, -50}, 64);
    SceneObject& card = MenuStyle::CardOf(face);
    auto& page = card.AddComponent<OptionsPage>();
    page.inGameOptions = inGameOptions;
    auto& mirrored = card.AddComponent<MirroredPlaces>();
    // The values follow the order of OptionsCard's fields, so a field added in the middle has to
    // be added here too. The mirror is the component's own, so what the sections place is what
    // MirroredPlaces applies.
    OptionsCard c{e, style, menu, card, page, &page, height / 2 - 80, *mirrored.mirror};
    AddSchemes(c);
    AddSound(c, kit);
    if (inGameOptions)
        c.y -= 70;
    else
        AddLanguages(c, kit);
    c.y -= 80;
    if (inGameOptions)
        AddHomeButton(c);
    else
        AddDeleteAndCredits(c);
    Ref<OptionsPage> self(&page);
    Ref<MirroredPlaces> places(&mirrored);
    // Text and places follow the same event, so the words and the reading side change together.
    Listen(card, kit.localizeLanguage, [self, places] {
        if (self) self->LocalizeText();
        if (places) places->Apply();
    });
    // Has to come after the last section, since it takes the collected labels away.
    RelabelWithLanguage(card, kit, std::move(c.labels));
    WireSaving(e, card, page);
    return page;
}

std::function<void()> BuildInGameOptions(Engine& e, ProgressKit& kit, const MenuContent* menu,
                                         engine::Transform& canvas) {
    Engine::ConstructionScope scope(e);
    engine::RectTransform& overlay = ui_kit::MakeStretched(e, "InGameOptions", canvas);
    // This style is a local that ends with the function, so the callbacks made here must not
    // capture it; they hold Refs instead.
    MenuStyle style(e, kit, overlay.gameObject());
    style.FollowPalette();
    auto& group = overlay.gameObject().AddComponent<engine::CanvasGroup>();
    engine::RectTransform& backdrop = ui_kit::MakeStretched(e, "Backdrop", overlay.transform());
    ui_kit::AddImage(backdrop, Color(0, 0, 0, 0.55f));
    engine::RectTransform& panel = ui_kit::MakeRect(e, "Panel", overlay.transform(), menu::kPage);
    BuildOptionsPage(e, style, menu, panel.transform(), true);
    Ref<engine::CanvasGroup> g(&group);
    // Placed in the card's upper right: the button reaches x 475 and y 370, while the card ends at
    // x 490 and y 380.
    engine::Button& close = menu::GlyphButton(e, style, panel.transform(), "Close", "\u2715",
                                              {140, 140}, {405, 300}, 72);
    // GlyphButton prepares the glyph for the sky, but here it lies on the card, so it is matched
    // to the panel colour instead.
    style.ReadableOn(LabelOf(close), "panel");
    // The close button and the back key (Escape, B) close the panel.
    Ref<ClosesOnBack> closer(&overlay.gameObject().AddComponent<ClosesOnBack>());
    OnPress(close, [closer] {
        if (closer) closer->Close();
    });
    // Hidden only after everything is built; the returned call shows this same overlay again and
    // builds nothing new.
    overlay.gameObject().SetActive(false);
    return [g] {
        if (!g) return;
        // Over everything else of the play scene's canvas (the heads-up display came later).
        g->transform().SetAsLastSibling();
        g->gameObject().SetActive(true);
    };
}

}  // namespace tandem
