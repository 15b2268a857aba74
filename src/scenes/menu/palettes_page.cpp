/*
 * Builds the palettes page as two holders of entries, each entry a button with a preview, texts
 * and marks. The building helpers fill a PaletteItem with the parts it drives, the items go into
 * their holder and the holders into the PalettesPage. Each entry has its own materials, found by
 * name from its number, so that it can show its own palette's colours whichever palette is in use.
 * Entry numbers must therefore be unique across both holders.
 */
#include "scenes/menu/palettes_page.hpp"

#include <array>
#include <string>

#include "colors/color_label.hpp"
#include "colors/recolor_material.hpp"
#include "content/menu_content.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/horizontal_layout_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/vertical_layout_group.hpp"
#include "engine/render/material.hpp"
#include "localization/language.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/menu_scene.hpp"
#include "ui/screens/home_ui.hpp"
#include "ui/screens/palettes_page.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/ui_kit.hpp"

namespace tandem::menu {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

// The entry's own material of that part (its sky or one colour dot), made once per run.
engine::Material& EntryMaterial(Engine& e, int index, const std::string& name) {
    std::string full = "menu_palette_" + std::to_string(index) + "_" + name;
    if (auto* m = e.assets().Find<engine::Material>(full)) return *m;
    return e.assets().Create<engine::Material>(full, engine::shaders::kUnlit);
}

// Recolours `m` by hand (the item asks for it) with the colour of `label`.
RecolorMaterial& Recolor(MenuBuilder& b, SceneObject& on, engine::Material& m, const char* label) {
    auto& r = on.AddComponent<RecolorMaterial>();
    r.doItManually = true;
    r.targetMaterial = m;
    ColorMatLabel c;
    c.colorLabel = b.kit.Label(label);
    r.colors.push_back(std::move(c));
    return r;
}

// The preview: a sky square with four colour dots.
void AddPreview(MenuBuilder& b, engine::Transform& row, int index, PaletteItem& item) {
    Engine& e = b.e;
    engine::RectTransform& preview = ui_kit::MakeRect(e, "Preview", row, {210, 210});
    engine::Image& sky = ui_kit::AddImage(preview, Color::White());
    sky.sprite = &ui_kit::RoundedRectSprite(e, 210, 210, 40);
    sky.raycastTarget = false;
    // The item keeps the recolouring component and not the material itself.
    item.paletteMaterial =
        &Recolor(b, preview.gameObject(), EntryMaterial(e, index, "sky"), "sky_top");
    // Each label is used three times: as the dot's object name, in its material's name and as the
    // colour to look up. Dots 72 wide at 45 from the centre leave a gap of 18 between them and
    // reach 81, inside the square's 105.
    const std::array<std::pair<const char*, Vec2>, 4> dots{{{"ground", {-45, 45}},
                                                            {"accent", {45, 45}},
                                                            {"red_pawn", {-45, -45}},
                                                            {"blue_pawn", {45, -45}}}};
    for (const auto& [label, at] : dots) {
        engine::RectTransform& dot =
            ui_kit::MakeRect(e, label, preview.transform(), {72, 72}, {0.5f, 0.5f}, at);
        engine::Image& image = ui_kit::AddImage(dot, Color::White());
        image.sprite = &ui_kit::RoundedRectSprite(e, 72, 72, 36);
        image.raycastTarget = false;
        engine::Material& m = EntryMaterial(e, index, label);
        image.material = m;
        // The swatches are stored in the order of the table above: ground, accent, red pawn, blue
        // pawn.
        item.swatchMaterials.push_back(&Recolor(b, dot.gameObject(), m, label));
    }
    item.itemImage = sky;
}

// Makes a panel-coloured text box centred at `y` that fits its letters between `largest` and
// `smallest`; the box itself keeps its size.
engine::Text& FittedText(MenuBuilder& b, engine::Transform& parent, const char* name, Vec2 size,
                         float y, float largest, float smallest) {
    engine::RectTransform& rect = ui_kit::MakeRect(b.e, name, parent, size, {0.5f, 0.5f}, {0, y});
    engine::Text& text = ui_kit::AddText(rect, "", largest);
    b.style.ReadableOn(text, "panel");
    auto& fit = rect.gameObject().AddComponent<FitText>();
    fit.text = text;
    fit.largest = largest;
    fit.smallest = smallest;
    return text;
}

// The name and the description beside the preview.
void AddTexts(MenuBuilder& b, engine::Transform& row, PaletteItem& item) {
    engine::RectTransform& texts = ui_kit::MakeRect(b.e, "Texts", row, {650, 220});
    // Within the 220 high block the name covers y 20 to 100 and the description -105 to 15, so
    // they do not touch even when both boxes are full.
    item.headerText = FittedText(b, texts.transform(), "Name", {650, 80}, 60, 56, 28);
    item.descriptionText = FittedText(b, texts.transform(), "Description", {650, 120}, -45, 36, 20);
}

// A ring while equipped and a lock while not owned.
void AddMarks(MenuBuilder& b, SceneObject& root, PaletteItem& item) {
    Engine& e = b.e;
    // The entry is 960 by 260, so the ring stands 12 outside it on every side.
    engine::RectTransform& ringRect = ui_kit::MakeRect(e, "InUse", root.transform(), {984, 284});
    engine::Image& ring = ui_kit::AddImage(ringRect, Color::White());
    ring.sprite = &ui_kit::RoundedRectSprite(e, 984, 284, 56, 10);
    ring.raycastTarget = false;
    b.style.Accent(ring);
    // The lock sits on a light badge at the preview's corner: it reads on the dark panels of
    // night palettes too, and keeps clear of a long name.
    engine::RectTransform& badgeRect =
        ui_kit::MakeRect(e, "Lock", root.transform(), {92, 92}, {0.5f, 0.5f}, {-240, 86});
    engine::Image& badge = ui_kit::AddImage(badgeRect, Color(1, 1, 1, 0.92f));
    badge.sprite = &ui_kit::RoundedRectSprite(e, 92, 92, 46);
    badge.raycastTarget = false;
    engine::RectTransform& lockRect = ui_kit::MakeRect(e, "Icon", badgeRect.transform(), {64, 64});
    engine::Image& lock = ui_kit::AddImage(lockRect, kLockTint);
    lock.sprite = b.a.menu->lock;
    lock.raycastTarget = false;
    // The badge hangs on the entry's root and not in the row, so the layout group does not move
    // it. It needs a mirrored place of its own, which takes it from -240 to 240 in right-to-left
    // languages.
    b.mirror->Place(badgeRect);
    item.backgroundImage = ring;
    // The item gets the badge, whose child is the icon, so the two can be shown and hidden as one.
    item.lockImage = badge;
}

// A palette entry: the preview leading in reading order, the name and description beside it, a
// lock while not owned, a ring while equipped.
PaletteItem& PaletteEntry(MenuBuilder& b, engine::Transform& parent, int index) {
    // The position is left at zero because the holder's vertical layout places the entries.
    engine::Button& button =
        b.style.Button(parent, "Palette" + std::to_string(index), {960, 260}, {0, 0}, 20);
    SceneObject& root = button.gameObject();
    auto& item = root.AddComponent<PaletteItem>();
    // The entry has its own name and description, so the label that comes with the button is
    // switched off. The lookup can give null, hence the test.
    if (engine::Text* unused = ui_kit::LabelOf(button)) unused->gameObject().SetActive(false);

    engine::RectTransform& row = ui_kit::MakeStretched(b.e, "Row", root.transform());
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // The row needs 26 + 210 + 26 + 650 + 26 = 938 of the entry's 960 in width, and 20 + 220 + 20
    // = 260 in height, which is all there is. A taller text block would not fit.
    layout.padding = {26, 26, 20, 20};
    layout.spacing = 26;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    AddPreview(b, row.transform(), index, item);
    AddTexts(b, row.transform(), item);
    // The marks are added after the row, so they come later among the root's children and lie over
    // it.
    AddMarks(b, root, item);

    item.itemButton = button;
    Ref<PaletteItem> self(&item);
    OnPress(button, [self] {
        if (self) self->ClickOnItem();
    });
    return item;
}

void AddEntryPages(MenuBuilder& b, engine::Transform& t, PalettesPage& page) {
    engine::RectTransform& holders =
        ui_kit::MakeRect(b.e, "PalettePages", t, {980, 1240}, {0.5f, 0.5f}, {0, -90});
    // The two holders have the same parent and size, and each has a canvas group of its own so
    // that it can be shown or hidden as a whole.
    for (int h = 0; h < 2; ++h) {
        engine::RectTransform& holderRect = ui_kit::MakeRect(
            b.e, "PalettesPage" + std::to_string(h), holders.transform(), {980, 1240});
        auto& holder = holderRect.gameObject().AddComponent<PaletteItemsHolder>();
        holder.rectTransform = holderRect;
        holder.canvasGroup = holderRect.gameObject().AddComponent<engine::CanvasGroup>();
        // Both holders start hidden; showing one is left to the page.
        SetGroupNow(holder.canvasGroup.get(), false);
        auto& column = holderRect.gameObject().AddComponent<engine::VerticalLayoutGroup>();
        column.spacing = 44;
        column.childAlignment = engine::TextAnchor::UpperCenter;
        column.childForceExpandWidth = false;
        column.childForceExpandHeight = false;
        // Numbers run on from one holder to the next: the second begins at 1 * 4 + 0 = 4. The 4
        // has to agree with kPalettesPerPage, or numbers, and with them materials, would be
        // skipped or shared.
        for (int i = 0; i < PalettesPage::kPalettesPerPage; ++i)
            holder.paletteItems.push_back(&PaletteEntry(b, holderRect.transform(), h * 4 + i));
        page.paletteItemsHolders[size_t(h)] = holder;
    }
}

void AddPageArrows(MenuBuilder& b, engine::Transform& t, PalettesPage& page) {
    Ref<PalettesPage> p(&page);
    auto pageSound = b.PageSound();
    engine::Button& previous = b.Arrow(t, "PreviousPalettes", false, {-200, -800}, {200, 180});
    engine::Button& next = b.Arrow(t, "NextPalettes", true, {200, -800}, {200, 180});
    OnPress(previous, [p, pageSound] {
        if (p) p->PreviousPage();
        pageSound();
    });
    OnPress(next, [p, pageSound] {
        if (p) p->NextPage();
        pageSound();
    });
    page.previousButton = previous;
    page.nextButton = next;
    AddSwipePager(*t.gameObject().GetComponent<engine::RectTransform>(), previous, next);
    // The indicators are the glyph objects inside the arrows and not the buttons, so a glyph can
    // be shown or hidden apart from its button.
    page.previousIndicator = LabelOf(previous).gameObject();
    page.nextIndicator = LabelOf(next).gameObject();
}

}  // namespace

PalettesPage& BuildPalettesPage(MenuBuilder& b, engine::RectTransform& screen, HomeUI& home) {
    engine::Transform& t = screen.transform();
    auto& page = screen.gameObject().AddComponent<PalettesPage>();
    Ref<HomeUI> h(&home);
    auto pageSound = b.PageSound();
    // Going back is the home screen's work, not this page's, so the press goes to HomeUI.
    b.BackButton(t, [h, pageSound] {
        if (h) h->BackHomeButton();
        pageSound();
    });
    // The title comes from a field of the language itself, unlike the how-to text below, which the
    // page gets together with its localized source.
    b.Label(b.Title(t), &Language::colorsButton);
    engine::Text& howTo = b.style.SkyText(t, "HowTo", {960, 160}, {0, 690}, 38, "sky_top");
    page.howToText = howTo;
    page.howToLocalized = b.a.menu->Text("palettes_how_to");
    // The page works on the kit's own settings and palette list, not on a separate set made for
    // the menu.
    page.userSettings = b.kit.userSettings;
    page.allPalettes = b.kit.allColors;
    page.transitionTime = 0.45f;
    page.transitionEase = engine::Ease::InOutCubic;
    AddEntryPages(b, t, page);
    AddPageArrows(b, t, page);
    return page;
}

}  // namespace tandem::menu
