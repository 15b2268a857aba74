/*
 * Makes the controls that the menu's pages share and records what a language change has to redo.
 * MenuBuilder's back button and arrows are made by GlyphButton and then recorded in the mirror,
 * while its Label overloads only queue a text together with its source. Mirror::Apply later walks
 * the recorded places and glyphs and sets them for one reading direction. Controls therefore have
 * to stand at their left-to-right position when they are recorded.
 */
#include "scenes/menu/menu_parts.hpp"

#include <algorithm>

#include "content/menu_content.hpp"
#include "core/game_event.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "scenes/menu/chosen_ring.hpp"
#include "scenes/menu_scene.hpp"
#include "ui/swipe_pager.hpp"
#include "ui/ui_kit.hpp"

namespace tandem::menu {

using engine::Color;
using engine::Engine;
using engine::Vec2;

// A page that already has an image keeps it, colour included; the invisible one is added only
// where there is none.
void AddSwipePager(engine::RectTransform& page, engine::Button& previous, engine::Button& next) {
    engine::SceneObject& o = page.gameObject();
    // An invisible picture over the page, so a swipe that starts between its controls is seen.
    if (!o.GetComponent<engine::Image>()) o.AddComponent<engine::Image>().color = {0, 0, 0, 0};
    auto& pager = o.AddComponent<SwipePager>();
    pager.previousButton = previous;
    pager.nextButton = next;
}

void OnPress(engine::Button& button, std::function<void()> call) {
    button.onClick.authored.Add(std::move(call));
}

engine::Text& LabelOf(engine::Button& button) {
    return *ui_kit::LabelOf(button);
}

engine::RectTransform& Screen(Engine& e, const std::string& name, engine::Transform& parent,
                              Vec2 position) {
    engine::RectTransform& rect = ui_kit::MakeRect(e, name, parent, kPage, {0.5f, 0.5f}, position);
    rect.gameObject().AddComponent<engine::CanvasGroup>();
    return rect;
}

engine::Button& GlyphButton(Engine& e, MenuStyle& style, engine::Transform& parent,
                            const std::string& name, const std::string& glyph, Vec2 size,
                            Vec2 position, float glyphSize) {
    engine::Button& b =
        ui_kit::MakeButton(e, name, parent, glyph, Color(1, 1, 1, 0), size, glyphSize);
    b.GetComponent<engine::RectTransform>()->SetAnchoredPosition(position);
    style.ReadableOn(LabelOf(b), "sky_horizon");
    return b;
}

void MarkAsChoice(MenuStyle& style, engine::Button& button, Vec2 size) {
    engine::Engine& e = style.engine;
    button.colors.disabledColor = engine::Color::White();
    engine::RectTransform& ringRect =
        ui_kit::MakeRect(e, "Chosen", button.transform(), {size.x + 24, size.y + 24});
    engine::Image& ring = ui_kit::AddImage(ringRect, engine::Color::White());
    // The ring is 12 wider than the button on each side. A 290 by 150 button gives 314 by 174;
    // half the height is 87, so the cap of 56 applies.
    int w = static_cast<int>(size.x + 24), h = static_cast<int>(size.y + 24);
    ring.sprite = &ui_kit::RoundedRectSprite(e, w, h, std::min(h / 2, 56), 9);
    // Keeps the ring's margin outside the button from catching presses.
    ring.raycastTarget = false;
    style.Accent(ring);
    ringRect.gameObject().SetActive(false);
    auto& look = button.gameObject().AddComponent<ChosenRing>();
    look.button = button;
    look.ring = ring;
}

// Stores the x of this moment as the left-to-right one. Moving the rectangle sideways afterwards
// has no lasting effect, since Apply puts the stored x back.
void Mirror::Place(engine::RectTransform& rect) {
    places.push_back({&rect, rect.anchoredPosition().x});
}

// Works from the stored x, not the current one, so repeated calls do not flip back: a back button
// stored at -420 goes to 420 however often right-to-left is applied. The y is read live and kept.
void Mirror::Apply(bool rightToLeft) const {
    for (const auto& [rect, x] : places) {
        if (!rect) continue;
        Vec2 p = rect->anchoredPosition();
        rect->SetAnchoredPosition({rightToLeft ? -x : x, p.y});
    }
    for (const auto& arrow : backArrows)
        if (arrow) arrow->text = rightToLeft ? "\u2192" : "\u2190";
    // A forward arrow points right in left-to-right and left in right-to-left; a backward one does
    // the opposite.
    for (const auto& [arrow, forward] : arrows)
        if (arrow) arrow->text = (forward != rightToLeft) ? "\u203A" : "\u2039";
}

// Looks the text up at once, so the menu content must be there, but leaves showing it to the
// language wiring.
void MenuBuilder::Label(engine::Text& text, const char* menuText) {
    menuTexts.push_back({&text, a.menu->Text(menuText)});
}

void MenuBuilder::Label(engine::Text& text, std::string Language::*field) {
    languageTexts.push_back({&text, field});
}

engine::Button& MenuBuilder::BackButton(engine::Transform& parent, std::function<void()> back) {
    engine::Button& b =
        GlyphButton(e, style, parent, "Back", "\u2190", {170, 150}, {-420, kHeaderY}, 96);
    mirror->Place(*b.GetComponent<engine::RectTransform>());
    mirror->backArrows.push_back(&LabelOf(b));
    OnPress(b, std::move(back));
    return b;
}

engine::Button& MenuBuilder::Arrow(engine::Transform& parent, const std::string& name, bool forward,
                                   Vec2 position, Vec2 size) {
    engine::Button& b =
        GlyphButton(e, style, parent, name, forward ? "\u203A" : "\u2039", size, position, 170);
    mirror->Place(*b.GetComponent<engine::RectTransform>());
    mirror->arrows.push_back({&LabelOf(b), forward});
    return b;
}

engine::Text& MenuBuilder::Title(engine::Transform& parent) {
    return style.SkyText(parent, "Title", {640, 150}, {0, kHeaderY}, 84, "sky_top");
}

// The call keeps its own Ref and not the builder, so it can outlive the builder. A pageChanged set
// after this is not seen by calls already handed out.
std::function<void()> MenuBuilder::PageSound() const {
    engine::Ref<GameEvent> sound = pageChanged;
    return [sound] {
        if (sound) sound->Raise();
    };
}

}  // namespace tandem::menu
