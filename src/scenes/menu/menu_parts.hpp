#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "scenes/menu_style.hpp"

namespace tandem {

class GameEvent;
class LocalizedTextObject;
class Language;
struct MenuSceneAssets;
struct ProgressKit;

// The pieces every menu page is built from.
namespace menu {

constexpr engine::Vec2 kPage{1080, 1920};
constexpr float kHeaderY = 830;
// The lock is a white shape, tinted a dark grey that reads on light and on greyed panels.
constexpr engine::Color kLockTint{0.3f, 0.31f, 0.36f, 1};

void OnPress(engine::Button& button, std::function<void()> call);
engine::Text& LabelOf(engine::Button& button);
// Lets a horizontal swipe anywhere on `page` turn it, as its two arrows do.
void AddSwipePager(engine::RectTransform& page, engine::Button& previous, engine::Button& next);

// A screen: a page-sized rectangle with its own canvas group, at `position` on its parent.
engine::RectTransform& Screen(engine::Engine& e, const std::string& name, engine::Transform& parent,
                              engine::Vec2 position);

// A button without a face: an arrow or a glyph drawn on the sky, readable on it.
engine::Button& GlyphButton(engine::Engine& e, MenuStyle& style, engine::Transform& parent,
                            const std::string& name, const std::string& glyph, engine::Vec2 size,
                            engine::Vec2 position, float glyphSize);

// Marks `button` as one choice among others: the one in use (not pressable) shows an accent
// ring around its face instead of a greyed face.
void MarkAsChoice(MenuStyle& style, engine::Button& button, engine::Vec2 size);

// Things whose place mirrors for right-to-left languages: their x (and the glyph of a back
// arrow) flips.
struct Mirror {
    std::vector<std::pair<engine::Ref<engine::RectTransform>, float>> places;  // left-to-right x
    std::vector<engine::Ref<engine::Text>> backArrows;
    std::vector<std::pair<engine::Ref<engine::Text>, bool>> arrows;  // true: points forward

    void Place(engine::RectTransform& rect);
    void Apply(bool rightToLeft) const;
};

// What the pages are built with, and what they leave for the language wiring: the texts to
// relabel and the places to mirror.
struct MenuBuilder {
    engine::Engine& e;
    const MenuSceneAssets& a;
    MenuStyle& style;
    ProgressKit& kit;
    engine::SceneObject& host;
    std::shared_ptr<Mirror> mirror = std::make_shared<Mirror>();
    // Texts relabelled from a menu text file on every language change.
    std::vector<std::pair<engine::Ref<engine::Text>, engine::Ref<LocalizedTextObject>>> menuTexts =
        {};
    std::vector<std::pair<engine::Ref<engine::Text>, std::string Language::*>> languageTexts = {};
    engine::Ref<GameEvent> pageChanged = {};

    void Label(engine::Text& text, const char* menuText);
    void Label(engine::Text& text, std::string Language::*field);

    engine::Button& BackButton(engine::Transform& parent, std::function<void()> back);
    engine::Button& Arrow(engine::Transform& parent, const std::string& name, bool forward,
                          engine::Vec2 position, engine::Vec2 size = {150, 220});
    engine::Text& Title(engine::Transform& parent);
    // A call that sounds a page change (nothing when the menu has no page sound).
    std::function<void()> PageSound() const;
};

}  // namespace menu
}  // namespace tandem
