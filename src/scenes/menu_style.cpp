/*
 * Builds the menu's cards, buttons and sky texts and gives them colours that follow the palette.
 * Card faces share a few named materials, so one recolour component per material reaches every
 * face wearing it, while each text gets a component of its own. Button builds on Card and climbs
 * from the returned face to the card's root to attach the click handling and label. Final text
 * sizes are left to FitText, which measures late in the frame and measures again only when the
 * text, its direction or its box changes.
 */
#include "scenes/menu_style.hpp"

#include <algorithm>

#include "colors/color_label.hpp"
#include "colors/readable_text.hpp"
#include "colors/recolor_material.hpp"
#include "colors/recolor_text.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/render/material.hpp"
#include "engine/scene_object.hpp"
#include "progress/progress_kit.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {

using engine::Color;
using engine::Vec2;

namespace {

// The start colour counts only on creation: a material found by name keeps the colour last written
// to it.
engine::Material& SharedMaterial(engine::Engine& e, const std::string& name, Color start) {
    if (auto* found = e.assets().Find<engine::Material>(name)) return *found;
    auto& m = e.assets().Create<engine::Material>(name, engine::shaders::kUnlit);
    m.SetColor("", start);
    return m;
}

}  // namespace

MenuStyle::MenuStyle(engine::Engine& e, ProgressKit& k, engine::SceneObject& h)
    : engine(e), kit(k), host(h) {
    panel = &SharedMaterial(e, "menu_panel", Color(0.97f, 0.97f, 0.98f, 1));
    accent = &SharedMaterial(e, "menu_accent", Color(0.95f, 0.55f, 0.2f, 1));
    shade = &SharedMaterial(e, "menu_shade", Color(0, 0, 0, 0.18f));
}

void MenuStyle::FollowPalette() {
    FollowLabels(host, *panel, {{"", "panel"}});
    FollowLabels(host, *accent, {{"", "accent"}});
}

// Each call adds a further component to `on`, so a material should be registered once per scene.
void MenuStyle::FollowLabels(engine::SceneObject& on, engine::Material& material,
                             const std::vector<std::pair<std::string, std::string>>& colors) {
    auto& recolor = on.AddComponent<RecolorMaterial>();
    recolor.targetMaterial = material;
    for (const auto& [property, label] : colors) {
        ColorMatLabel c;
        c.colorName = property;
        c.colorLabel = kit.Label(label);
        recolor.colors.push_back(std::move(c));
    }
}

void MenuStyle::Panel(engine::Image& image) const {
    image.material = panel;
}

void MenuStyle::Accent(engine::Image& image) const {
    image.material = accent;
}

void MenuStyle::ReadableOn(engine::Text& text, const std::string& label) const {
    auto& recolor = text.gameObject().AddComponent<RecolorText>();
    recolor.textLabel.colorLabel = kit.Label(label);
    recolor.textLabel.text = text;
    recolor.textLabel.onBright = kInkText;
    recolor.textLabel.onDark = kLightText;
}

engine::Image& MenuStyle::Card(engine::Transform& parent, const std::string& name, Vec2 size,
                               Vec2 position, float radius, bool accented) const {
    // Fractions are cut off for the sprite only; the rectangle keeps the exact size.
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y), r = static_cast<int>(radius);
    engine::Sprite& shape = ui_kit::RoundedRectSprite(engine, w, h, r);
    engine::RectTransform& root =
        ui_kit::MakeRect(engine, name, parent, size, {0.5f, 0.5f}, position);
    // The shadow is made before the face so that it lies beneath it. Both stretch with the root,
    // so resizing the root resizes the whole card.
    engine::RectTransform& shadow = ui_kit::MakeStretched(engine, "Shadow", root.transform());
    shadow.SetAnchoredPosition({0, -10});
    engine::Image& shadowImage = ui_kit::AddImage(shadow, Color(0, 0, 0, 0.16f));
    shadowImage.sprite = &shape;
    // The shadow hangs 10 units below the card, and that strip must not take pointer hits.
    shadowImage.raycastTarget = false;
    engine::RectTransform& faceRect = ui_kit::MakeStretched(engine, "Face", root.transform());
    engine::Image& face = ui_kit::AddImage(faceRect, Color::White());
    face.sprite = &shape;
    if (accented)
        Accent(face);
    else
        Panel(face);
    return face;
}

// A face without a parent stands for itself.
engine::SceneObject& MenuStyle::CardOf(engine::Image& face) {
    engine::Transform* parent = face.transform().parent();
    return parent ? parent->gameObject() : face.gameObject();
}

engine::Button& MenuStyle::Button(engine::Transform& parent, const std::string& name, Vec2 size,
                                  Vec2 position, float labelSize, bool accented) const {
    // The radius is half the height up to 44: a height of 80 gives 40 and fully round ends, a
    // height of 140 gives 44.
    engine::Image& face =
        Card(parent, name, size, position, std::min(size.y * 0.5f, 44.0f), accented);
    engine::SceneObject& root = CardOf(face);
    // The button sits on the root, not the face, so hiding or moving it takes the shadow and label
    // along.
    auto& button = root.AddComponent<engine::Button>();
    button.targetGraphic = face;
    engine::RectTransform& labelRect =
        ui_kit::MakeRect(engine, "Label", root.transform(), {size.x - 48, size.y - 20});
    engine::Text& label = ui_kit::AddText(labelRect, "", labelSize);
    ReadableOn(label, accented ? "accent" : "panel");
    auto& fit = labelRect.gameObject().AddComponent<FitText>();
    fit.text = label;
    // A labelSize of 60 may shrink to 42; one of 40 stops at 30, not 28.
    fit.largest = labelSize;
    // A long label wraps onto a second line before it gets smaller, and never gets small.
    fit.smallest = std::max(kReadableTextSize, labelSize * 0.7f);
    return button;
}

engine::Text& MenuStyle::SkyText(engine::Transform& parent, const std::string& name, Vec2 box,
                                 Vec2 position, float size, const std::string& skyLabel) const {
    engine::RectTransform& rect =
        ui_kit::MakeRect(engine, name, parent, box, {0.5f, 0.5f}, position);
    engine::Text& text = ui_kit::AddText(rect, "", size);
    ReadableOn(text, skyLabel);
    auto& fit = rect.gameObject().AddComponent<FitText>();
    fit.text = text;
    fit.largest = size;
    // A size of 60 may shrink to 24; one of 40 stops at 20, not 16.
    fit.smallest = std::max(20.0f, size * 0.4f);
    return text;
}

void MenuStyle::DialogueLook(DialogueBox& box) const {
    auto* window = box.dialogueBox.get();
    if (!window) return;
    for (engine::Transform* child : window->transform().children()) {
        if (child->gameObject().name != "Panel") continue;
        if (auto* image = child->gameObject().GetComponent<engine::Image>()) {
            image->sprite = &ui_kit::RoundedRectSprite(engine, 900, 760, 56);
            Panel(*image);
        }
    }
    if (box.messageText) ReadableOn(*box.messageText, "panel");
    FitDialogueMessage(box);
    // A reward message shows the palette's own colours.
    box.swatchLabels.clear();
    for (const char* label : {"sky_top", "ground", "red_pawn", "blue_pawn", "accent"})
        box.swatchLabels.emplace_back(kit.Label(label));
    for (engine::Button* b : {box.confirmButton.get(), box.cancelButton.get()}) {
        if (!b) continue;
        // Only the shape changes here; the button's colour is left alone.
        if (auto* image = b->gameObject().GetComponent<engine::Image>())
            image->sprite = &ui_kit::RoundedRectSprite(engine, 300, 140, 44);
    }
}

void ShrinkToFit(engine::Text& text, float smallest) {
    // The first call wins: a later one would take an already shrunk size as the largest, and its
    // `smallest` is ignored.
    if (text.gameObject().GetComponent<FitText>()) return;
    auto& fit = text.gameObject().AddComponent<FitText>();
    fit.text = text;
    fit.largest = text.fontSize;
    fit.smallest = smallest;
}

void FitDialogueMessage(DialogueBox& box) {
    if (box.messageText) ShrinkToFit(*box.messageText, 36);
}

void FitText::LateUpdate() {
    engine::Text* t = text.get();
    if (!t) return;
    Vec2 box = t->rectTransform().size();
    // `largest` and `smallest` are not compared, so changing them alone has no effect until the
    // text, direction or box changes.
    if (t->text == fitted_ && t->rightToLeft == fittedRtl_ && box == fittedBox_) return;
    fitted_ = t->text;
    fittedRtl_ = t->rightToLeft;
    fittedBox_ = box;
    // The largest of the sizes from `largest` down, each 8% below the last, at which the wrapped
    // text fits the box; `smallest` when none does. Most texts fit at once; for the others the
    // steps are halved (a smaller size never needs more room), so a long text is laid out a few
    // times rather than once for every step.
    std::vector<float> sizes;
    // From 60 down to 42 this gives 60, 55.2, 50.8, 46.7 and 43. `smallest` must be above zero, or
    // the loop would not end.
    for (float size = largest; size >= smallest; size *= 0.92f) sizes.push_back(size);
    // One line fits when it is not wider than the box: a script whose font stands taller
    // (Arabic, Hebrew) may reach a little above and below its box rather than be drawn smaller
    // than its neighbours' Latin.
    auto fits = [&](size_t step) {
        // Measuring needs the size set on the text itself, so each try leaves its size behind.
        t->fontSize = sizes[step];
        const engine::TextLayout& layout = t->layout();
        bool tallEnough = layout.lines.size() <= 1 || layout.height <= box.y + 0.5f;
        return tallEnough && layout.width <= box.x + 0.5f;
    };
    // No steps exist when `smallest` is above `largest`; the text then takes `smallest`.
    if (sizes.empty()) {
        t->fontSize = smallest;
        return;
    }
    if (fits(0)) return;
    size_t tooLarge = 0, fitting = sizes.size();  // fitting == sizes.size(): none fits
    // Step `tooLarge` is known not to fit; `fitting` is known to fit or lies past the end. With
    // five steps of which only the last fits, the tries are 2, 3 and 4, ending at step 4.
    while (fitting - tooLarge > 1) {
        size_t middle = tooLarge + (fitting - tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    // The last step tried need not be the chosen one, so the size is set again. At `smallest` the
    // text may still overflow its box.
    t->fontSize = fitting < sizes.size() ? sizes[fitting] : smallest;
}

}  // namespace tandem
