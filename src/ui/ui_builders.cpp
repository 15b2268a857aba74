/*
 * Builds three pieces of interface in code: the scene-change cover, the dialogue box and the
 * notice. Each builder opens a construction scope, creates its objects from the outside in, and
 * then hands the parts to the component that will drive them. The dialogue box and the notice
 * start out hidden. ShapeSprite supplies the cover's pictures and draws their pixels only on
 * demand.
 */
#include "ui/ui_builders.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/horizontal_layout_group.hpp"
#include "engine/canvas/layout_element.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/sprite.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {

namespace {

using engine::Color;
using ui_kit::AddImage;
using ui_kit::AddText;
using ui_kit::MakeButton;
using ui_kit::MakeRect;
using ui_kit::MakeStretched;

}  // namespace

// The name alone is the key: a second call with the same name returns the first sprite, whatever
// power it passes. A different shape therefore needs a different name.
engine::Sprite& ShapeSprite(engine::Engine& engine, const std::string& name, float power) {
    if (auto* found = engine.assets().Find<engine::Sprite>(name)) return *found;
    constexpr int kSize = 256;
    // Drawn only when a transition first shows it, not while the first screen comes up.
    auto& sprite = engine.assets().Create<engine::Sprite>(name);
    // Opaque white inside its soft edge: the shape holds the disc of radius 1 for p >= 2 and of
    // radius 2^(1/2 - 1/p) for less; four texels (2 / kSize each) are left for the one-texel edge
    // and smooth scaling. A cover scaled past the screen then hides what lies below it before
    // its picture is ever drawn.
    sprite.opaqueWhiteRadius = std::min(1.0f, std::pow(2.0f, 0.5f - 1 / power)) - 8.0f / kSize;
    // The loader captures power by value because it runs after this function has returned. The
    // radius set above is known before that: for powers 2 and 4 it is 1 - 8/256 = 0.96875.
    sprite.SetLoader(kSize, kSize, [power](engine::Sprite& s) {
        std::vector<uint8_t> rgba(size_t(kSize) * kSize * 4, 255);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Texel centres are mapped to the range -1 to 1, so x = 0 gives about -0.996 and x
                // = 255 about 0.996, and the shape is symmetric.
                float u = (x + 0.5f) / kSize * 2 - 1, v = (y + 0.5f) / kSize * 2 - 1;
                float r = std::pow(std::pow(std::abs(u), power) + std::pow(std::abs(v), power),
                                   1 / power);
                // One texel is 2 / 256 wide, so opacity rises from 0 at r = 1 to full one texel
                // further in; half a texel in, it is 0.5. Points outside the shape give a negative
                // value and are clamped to 0.
                float alpha = std::clamp((1 - r) * kSize * 0.5f, 0.0f, 1.0f);
                // Only the alpha byte is written. Colour stays white even where the picture is
                // transparent, so smooth scaling does not darken the edge. Adding 0.5 rounds to
                // the nearest step: 0.5 becomes 128.
                rgba[(size_t(y) * kSize + x) * 4 + 3] = static_cast<uint8_t>(alpha * 255 + 0.5f);
            }
        }
        s.SetPixels(kSize, kSize, std::move(rgba));
    });
    return sprite;
}

SceneTransitions& BuildSceneTransitions(engine::Engine& engine) {
    // The scope holds back the component's awakening until it closes, so the fields set below are
    // in place by then.
    engine::Engine::ConstructionScope scope(engine);
    engine::SceneObject& root = engine.CreateObject("SceneTransitions");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortingOrder = 1000;
    auto& transitions = root.AddComponent<SceneTransitions>();
    // 1000 units across: scaled by 4.5 it covers the diagonal of any window up to 4:1.
    engine::RectTransform& cover = MakeRect(engine, "Cover", root.transform(), {1000, 1000});
    transitions.transitionImage = AddImage(cover, Color(0.16f, 0.18f, 0.26f, 1));
    // The flag is true for the rounded square, which is turned at random; a turned disc would look
    // the same.
    transitions.transitionSprites = {
        {ShapeSprite(engine, "transition_disc", 2), false},
        {ShapeSprite(engine, "transition_rounded_square", 4), true},
    };
    // At this scale the solid part of either picture has a radius of 500 * 4.5 * 0.96875, about
    // 2180 units.
    transitions.targetScale = 4.5f;
    transitions.transitionTime = 0.8f;
    transitions.inTransitionEasing = engine::Ease::InQuad;
    transitions.outTransitionEasing = engine::Ease::InOutQuad;
    return transitions;
}

DialogueBox& BuildDialogueBox(engine::Engine& engine, engine::Transform& canvas) {
    engine::Engine::ConstructionScope scope(engine);
    engine::RectTransform& root = MakeStretched(engine, "DialogueBox", canvas);
    auto& box = root.gameObject().AddComponent<DialogueBox>();

    engine::RectTransform& window = MakeStretched(engine, "Window", root.transform());
    auto& group = window.gameObject().AddComponent<engine::CanvasGroup>();
    // The group matches the inactive window: transparent, taking no presses and letting the
    // pointer through, so showing the box has to change these as well as activate the window.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    AddImage(MakeStretched(engine, "Backdrop", window.transform()), Color(0, 0, 0, 0.6f));

    engine::RectTransform& panel = MakeRect(engine, "Panel", window.transform(), {900, 760});
    AddImage(panel, Color(0.97f, 0.97f, 0.97f, 1));
    // The icon: a row of swatches, each showing one colour of the palette a message announces,
    // on a soft rounded tray.
    engine::RectTransform& icon =
        MakeRect(engine, "Icon", panel.transform(), {640, 170}, {0.5f, 1}, {0, -40});
    engine::Image& iconImage = AddImage(icon, Color(0.5f, 0.5f, 0.55f, 0.14f));
    iconImage.sprite = &ui_kit::RoundedRectSprite(engine, 640, 170, 40);
    iconImage.raycastTarget = false;
    auto& swatchRow = icon.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    swatchRow.spacing = 18;
    swatchRow.childAlignment = engine::TextAnchor::MiddleCenter;
    swatchRow.childForceExpandWidth = false;
    swatchRow.childForceExpandHeight = false;
    // Five swatches of 100 with four gaps of 18 take 572 of the tray's 640 units. A higher
    // kDialogueSwatches needs a wider tray or narrower swatches: six would take 690.
    for (int i = 0; i < kDialogueSwatches; ++i) {
        engine::RectTransform& swatch = MakeRect(engine, "Swatch", icon.transform(), {100, 110});
        engine::Image& colour = AddImage(swatch, Color::White());
        colour.sprite = &ui_kit::RoundedRectSprite(engine, 100, 110, 26);
        colour.raycastTarget = false;
        box.swatches.emplace_back(&colour);
    }
    icon.gameObject().SetActive(false);
    engine::RectTransform& message =
        MakeRect(engine, "Message", panel.transform(), {820, 300}, {0.5f, 0.5f}, {0, 20});
    engine::Text& messageText = AddText(message, "", 52);
    messageText.color = Color(0.1f, 0.1f, 0.1f, 1);

    // The panel runs from -380 to 380 about its centre. This row starts 40 above the bottom and is
    // 160 high, so it ends at -180; the icon's lower edge is at 380 - 40 - 170 = 170.
    engine::RectTransform& row =
        MakeRect(engine, "Buttons", panel.transform(), {820, 160}, {0.5f, 0}, {0, 40});
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 60;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    // Reading order decides which button comes first; Message and Question move the cancel
    // button for the current language.
    engine::Button& confirm =
        MakeButton(engine, "Confirm", row.transform(), "\u2713", Color(0.3f, 0.7f, 0.4f, 1));
    engine::Button& cancel =
        MakeButton(engine, "Cancel", row.transform(), "\u2715", Color(0.8f, 0.35f, 0.3f, 1));

    box.dialogueBox = group;
    box.dialogueIcon = iconImage;
    box.messageText = messageText;
    box.confirmButton = confirm;
    box.cancelButton = cancel;
    // Between the buttons' row (up to -180) and the icon (down to 170) or the panel's top.
    box.messageSpanBesideIcon = {-170, 160};
    // With the icon hidden the message may grow up to 340, which leaves 40 below the panel's top.
    // Changing the panel, icon or row sizes means working out both spans again.
    box.messageSpanAlone = {-170, 340};
    // Only the window is switched off. The DialogueBox component sits on the root above it, which
    // stays active.
    window.gameObject().SetActive(false);
    return box;
}

NonInteractiveMessage& BuildNonInterativeMessage(engine::Engine& engine,
                                                 engine::Transform& canvas) {
    engine::Engine::ConstructionScope scope(engine);
    engine::RectTransform& root =
        MakeRect(engine, "NonInterativeMessage", canvas, {1000, 220}, {0.5f, 1}, {0, -240});
    engine::SceneObject& object = root.gameObject();
    auto& notice = object.AddComponent<NonInteractiveMessage>();
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    engine::Image& background = AddImage(root, Color(0.1f, 0.1f, 0.12f, 0.85f));
    // The button shares the root object with the background, so the whole bar is its target. It
    // starts disabled and takes no presses until it is enabled.
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = background;
    button.SetEnabled(false);
    auto& timer = object.AddComponent<Timer>();

    auto& layout = object.AddComponent<engine::HorizontalLayoutGroup>();
    // Padding leaves 940 by 180 of the 1000 by 220 bar. The icon, the gap and the text need 140 +
    // 30 + 760 = 930, so they fit in one row.
    layout.padding = {30, 30, 20, 20};
    layout.spacing = 30;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    engine::RectTransform& icon = MakeRect(engine, "Icon", root.transform(), {140, 140});
    engine::Image& iconImage = AddImage(icon, Color::White());
    iconImage.raycastTarget = false;
    icon.gameObject().SetActive(false);
    engine::RectTransform& text = MakeRect(engine, "Text", root.transform(), {760, 180});
    engine::Text& textMessage = AddText(text, "", 44);

    notice.popupCanvasGroup = group;
    notice.textMessage = textMessage;
    notice.messageIcon = iconImage;
    notice.messageButton = button;
    notice.timer = timer;
    notice.textWidthBesideIcon = 760;
    // Without the icon the text also takes over its width and the gap, 930 in all, so the row
    // stays as wide as before.
    notice.textWidthAlone = 760 + 140 + layout.spacing;
    return notice;
}

}  // namespace tandem
