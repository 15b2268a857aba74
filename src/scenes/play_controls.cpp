#include "scenes/play_controls.hpp"

#include <string>

#include "colors/color_label.hpp"
#include "colors/graphic_color_follower.hpp"
#include "colors/recolor_color_variables.hpp"
#include "content/board_kit.hpp"
#include "core/color_value.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "core/timer.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "localization/localized_text_object.hpp"
#include "play/click_input.hpp"
#include "play/controls_setter.hpp"
#include "play/four_key_input.hpp"
#include "play/pc_input.hpp"
#include "play/swipe_input.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/menu/localized_labels.hpp"
#include "scenes/menu/mirrored_places.hpp"
#include "scenes/menu_style.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/gesture_sprites.hpp"
#include "ui/icon_sprites.hpp"
#include "ui/safe_area_frame.hpp"
#include "ui/ui_builders.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

// Both side colours are opaque here; the tap and swipe schemes keep the RGB and put in their own
// alpha, while the four-key buttons use the colour as it is.
const Color kRedSide{0.92f, 0.32f, 0.30f, 1};
const Color kBlueSide{0.28f, 0.48f, 0.92f, 1};

// A template, so a scheme type needs only these four field names to be wired, not a common base
// class.
template <class Scheme>
void WireMoves(Scheme& scheme, const BoardKit& kit) {
    scheme.redForward = kit.redForward;
    scheme.redBackward = kit.redBackward;
    scheme.blueForward = kit.blueForward;
    scheme.blueBackward = kit.blueBackward;
}

// One move of the tap and four-key schemes: the red pawn (right hand) or the blue (left).
struct Move {
    const char* name;
    bool red, forward;
    Color colour;
};
// The order matters: BuildFourKeyScheme matches these entries by index with its key letters, so
// reordering them here would put the wrong letter on a button.
const Move kMoves[] = {{"RedForward", true, true, kRedSide},
                       {"RedBackward", true, false, kRedSide},
                       {"BlueForward", false, true, kBlueSide},
                       {"BlueBackward", false, false, kBlueSide}};

// The pawns' colours as the palette gives them, shared by every control that shows a pawn's
// colour; the pawns' own red and blue until a palette writes them.
ColorValue& PawnColor(Engine& e, bool red) {
    const char* name = red ? "ControlsRedPawnColor" : "ControlsBluePawnColor";
    if (ColorValue* found = e.assets().Find<ColorValue>(name)) return *found;
    ColorValue& colour = e.assets().Create<ColorValue>(name);
    colour.color = red ? kRedSide : kBlueSide;
    return colour;
}

// Keeps `graphic` in its pawn's colour, at its own alpha.
void FollowPawn(Engine& e, engine::Graphic& graphic, bool red) {
    auto& follow = graphic.gameObject().AddComponent<GraphicColorFollower>();
    follow.colorVariable = PawnColor(e, red);
    follow.target = graphic;
}

// The two colours follow the palette's pawn labels while the controls live.
void FollowPawnLabels(Engine& e, engine::SceneObject& host, ProgressKit& progress) {
    auto& variables = host.AddComponent<RecolorColorVariables>();
    for (bool red : {true, false}) {
        ColorVarLabel target;
        target.colorLabel = progress.Label(red ? "red_pawn" : "blue_pawn");
        target.colorVariable = PawnColor(e, red);
        if (target.colorLabel) variables.colors.push_back(target);
    }
}

// A white icon of `size` centred on `rect`, taking no pointer hits.
SceneObject& AddIcon(Engine& e, engine::RectTransform& rect, engine::Sprite& sprite, Color tint,
                     float size) {
    engine::RectTransform& icon = ui_kit::MakeRect(e, "Icon", rect.transform(), {size, size});
    engine::Image& image = ui_kit::AddImage(icon, tint);
    image.sprite = sprite;
    image.raycastTarget = false;
    return icon.gameObject();
}

// One move as the four-key box and the tap scheme show it: the keyboard's letter, the sense the
// pawn turns in on the screen (forward turns red counter-clockwise and blue clockwise) and the
// tap scheme's idle hint's words for it.
struct FourKey {
    Move move;
    const char* letter;
    bool clockwise;
    const char* hintText;
};
const FourKey kFourKeys[] = {{kMoves[0], "E", false, "tap_red_forward"},
                             {kMoves[1], "D", true, "tap_red_back"},
                             {kMoves[2], "Q", true, "tap_blue_forward"},
                             {kMoves[3], "A", false, "tap_blue_back"}};

// The handle along the bottom of the four-key box: a bar with a move sign, what the box is
// dragged by. Below the buttons it leaves the board the room above them.
engine::RectTransform& AddFourKeyHandle(Engine& e, engine::RectTransform& box) {
    engine::RectTransform& handle =
        ui_kit::MakeRect(e, "Handle", box.transform(), {240, 80}, {0.5f, 0});
    engine::Image& bar = ui_kit::AddImage(handle, Color(0.2f, 0.22f, 0.3f, 0.7f));
    bar.sprite = &ui_kit::RoundedRectSprite(e, 240, 80, 40);
    AddIcon(e, handle, ui_icons::MoveHandleSprite(e), Color::White(), 66);
    return handle;
}

// The outline of a tap quadrant: four thin bars just inside its edges, in its pawn's colour.
void AddQuadrantOutline(Engine& e, engine::RectTransform& quadrant, Color colour, bool red) {
    engine::RectTransform& inset = ui_kit::MakeStretched(e, "Outline", quadrant.transform());
    inset.sizeDelta = {-28, -28};
    const float thickness = 6;
    struct Bar {
        Vec2 min, max, size;
    };
    const Bar bars[] = {{{0, 1}, {1, 1}, {0, thickness}},
                        {{0, 0}, {1, 0}, {0, thickness}},
                        {{0, 0}, {0, 1}, {thickness, 0}},
                        {{1, 0}, {1, 1}, {thickness, 0}}};
    for (const Bar& b : bars) {
        engine::RectTransform& bar = ui_kit::MakeRect(e, "Bar", inset.transform(), {0, 0});
        bar.SetAnchors(b.min, b.max);
        bar.pivot = {b.min.x == b.max.x ? b.min.x : 0.5f, b.min.y == b.max.y ? b.min.y : 0.5f};
        bar.sizeDelta = b.size;
        engine::Image& image = ui_kit::AddImage(bar, colour);
        image.raycastTarget = false;
        FollowPawn(e, image, red);
    }
}

// A tap quadrant's label: its pawn's colour and turn arrow, and the words of the idle hint
// beside it (`hintWords`, shown while the hint runs). The two swap sides for right-to-left
// languages.
void AddQuadrantLabel(Engine& e, engine::RectTransform& quadrant, const FourKey& key,
                      engine::Transform& hintWords, menu::Mirror& mirror,
                      LocalizedLabels::Labels& texts, LocalizedTextObject* words) {
    const Move& m = key.move;
    // Top quadrants' labels sit below the top bar, bottom ones near the screen's bottom edge.
    Vec2 anchor{0.5f, m.forward ? 1.0f : 0.0f};
    Vec2 at{0, m.forward ? -470.0f : 170.0f};
    engine::RectTransform& label =
        ui_kit::MakeRect(e, "Label", quadrant.transform(), {480, 130}, anchor, at);
    engine::RectTransform& icon =
        ui_kit::MakeRect(e, "Arrow", label.transform(), {110, 110}, {0.5f, 0.5f}, {-185, 0});
    engine::Image& arrow = ui_kit::AddImage(icon, Color(m.colour.r, m.colour.g, m.colour.b, 0.9f));
    arrow.sprite = ui_icons::TurnArrowSprite(e, key.clockwise);
    arrow.raycastTarget = false;
    FollowPawn(e, arrow, m.red);
    mirror.Place(icon);
    // The words live under the hint's object, placed over the label.
    engine::RectTransform& place = ui_kit::MakeRect(e, m.name, hintWords, {0, 0});
    place.SetAnchors(quadrant.anchorMin, quadrant.anchorMax);
    engine::RectTransform& box =
        ui_kit::MakeRect(e, "Words", place.transform(), {350, 130}, anchor, {at.x + 60, at.y});
    engine::Text& text = ui_kit::AddText(box, "", 44);
    text.color = m.colour;
    FollowPawn(e, text, m.red);
    auto& fit = box.gameObject().AddComponent<FitText>();
    fit.text = text;
    fit.largest = 44;
    fit.smallest = 26;
    mirror.Place(box);
    if (words) texts.push_back({&text, words});
}

SceneObject& BuildTapScheme(Engine& e, engine::Transform& canvas, const BoardKit& kit,
                            ProgressKit& progress) {
    engine::RectTransform& root = ui_kit::MakeStretched(e, "TapInput", canvas);
    root.gameObject().AddComponent<SafeAreaFrame>();
    auto& tap = root.gameObject().AddComponent<ClickInput>();
    root.gameObject().AddComponent<Timer>();
    WireMoves(tap, kit);
    Ref<ClickInput> scheme(&tap);
    auto& mirrored = root.gameObject().AddComponent<MirroredPlaces>();
    LocalizedLabels::Labels texts;
    engine::RectTransform& hintWords = ui_kit::MakeStretched(e, "HintWords", root.transform());
    for (const FourKey& k : kFourKeys) {
        const Move& m = k.move;
        engine::RectTransform& rect = ui_kit::MakeRect(e, m.name, root.transform(), {0, 0});
        // Quarters of the screen: red on the right, forward on top.
        float x = m.red ? 0.5f : 0, y = m.forward ? 0.5f : 0;
        rect.SetAnchors({x, y}, {x + 0.5f, y + 0.5f});
        rect.pivot = {0.5f, 0.5f};
        // Seen at rest: the outline and the label, outside the face that flashes on a tap.
        engine::RectTransform& still =
            ui_kit::MakeStretched(e, std::string(m.name) + "Quadrant", root.transform());
        still.SetAnchors(rect.anchorMin, rect.anchorMax);
        AddQuadrantOutline(e, still, Color(m.colour.r, m.colour.g, m.colour.b, 0.35f), m.red);
        AddQuadrantLabel(e, still, k, hintWords.transform(), *mirrored.mirror, texts,
                         kit.Text(k.hintText));
        engine::Image& face =
            ui_kit::AddImage(rect, Color(m.colour.r, m.colour.g, m.colour.b, 0.3f));
        FollowPawn(e, face, m.red);
        auto& group = rect.gameObject().AddComponent<engine::CanvasGroup>();
        group.alpha = 0;
        auto& button = rect.gameObject().AddComponent<engine::Button>();
        button.targetGraphic = face;
        button.transition = engine::SelectableTransition::None;
        Ref<engine::RectTransform> r(&rect);
        bool red = m.red, forward = m.forward;
        button.onClick.authored.Add([scheme, r, red, forward] {
            if (!scheme || !r) return;
            scheme->AnimateClick(*r);
            if (red)
                scheme->RightPawnMove(forward);
            else
                scheme->LeftPawnMove(forward);
        });
    }
    hintWords.transform().SetAsLastSibling();
    hintWords.gameObject().SetActive(false);
    tap.hintWords = hintWords.gameObject();
    RelabelWithLanguage(root.gameObject(), progress, std::move(texts));
    Ref<MirroredPlaces> m(&mirrored);
    Listen(root.gameObject(), progress.localizeLanguage, [m] {
        if (m) m->Apply();
    });
    engine::RectTransform& circle =
        ui_kit::MakeRect(e, "TouchCircle", root.transform(), {300, 300});
    engine::Image& disc = ui_kit::AddImage(circle, Color::White());
    disc.sprite = ShapeSprite(e, "touch_circle", 2);
    disc.raycastTarget = false;
    circle.gameObject().SetActive(false);
    tap.touchCircle = circle;
    return root.gameObject();
}

// A side's gesture in the middle of its half: its arrow in the pawn's colour and the finger
// that swipes along it, hidden until the hint shows it.
SwipeInput::Gesture BuildSwipeGesture(Engine& e, engine::RectTransform& side, Color colour,
                                      float travel) {
    engine::RectTransform& holder = ui_kit::MakeRect(e, "Gesture", side.transform(), {300, 520});
    auto& group = holder.gameObject().AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    engine::RectTransform& arrow = ui_kit::MakeRect(e, "Arrow", holder.transform(), {220, 440});
    engine::Image& arrowImage = ui_kit::AddImage(arrow, colour);
    arrowImage.sprite = &SwipeArrowSprite(e);
    arrowImage.raycastTarget = false;
    // The fingertip is the finger's top: it runs along the arrow.
    engine::RectTransform& finger =
        ui_kit::MakeRect(e, "Finger", holder.transform(), {240, 240}, {0.5f, 0.5f}, {24, -travel});
    finger.pivot = {0.5f, 1};
    engine::Image& fingerImage = ui_kit::AddImage(finger, Color::White());
    fingerImage.sprite = &FingerSprite(e);
    fingerImage.raycastTarget = false;
    return {group, finger};
}

SceneObject& BuildSwipeScheme(Engine& e, engine::Transform& canvas, const BoardKit& kit) {
    engine::RectTransform& root = ui_kit::MakeStretched(e, "SwipeInput", canvas);
    auto& swipe = root.gameObject().AddComponent<SwipeInput>();
    root.gameObject().AddComponent<Timer>();
    WireMoves(swipe, kit);
    for (bool right : {true, false}) {
        engine::RectTransform& side =
            ui_kit::MakeRect(e, right ? "RightSide" : "LeftSide", root.transform(), {0, 0});
        side.SetAnchors({right ? 0.5f : 0.0f, 0}, {right ? 1.0f : 0.5f, 1});
        Color c = right ? kRedSide : kBlueSide;
        ui_kit::AddImage(side, Color(c.r, c.g, c.b, 0.25f)).raycastTarget = false;
        auto& group = side.gameObject().AddComponent<engine::CanvasGroup>();
        group.alpha = 0;
        group.blocksRaycasts = false;
        (right ? swipe.rightSide : swipe.leftSide) = group;
        (right ? swipe.rightGesture : swipe.leftGesture) =
            BuildSwipeGesture(e, side, c, swipe.fingerTravel);
    }
    return root.gameObject();
}

SceneObject& BuildFourKeyScheme(Engine& e, engine::Transform& canvas, const BoardKit& kit,
                                ProgressKit& progress) {
    engine::RectTransform& root = ui_kit::MakeStretched(e, "FourKeysInput", canvas);
    root.gameObject().AddComponent<SafeAreaFrame>();
    auto& keys = root.gameObject().AddComponent<FourKeyInput>();
    WireMoves(keys, kit);
    keys.savedPosition = progress.fourButtonBoxPosition;
    keys.saveOptions = FindOrCreate<GameEvent>(e, kSaveOptionsName);
    // The buttons, with the handle the box is dragged by below them.
    engine::RectTransform& box =
        ui_kit::MakeRect(e, "Box", root.transform(), {440, 530}, {0.5f, 0}, {0, 130});
    keys.boxTransform = box;
    keys.dragHandle = &AddFourKeyHandle(e, box);
    Ref<FourKeyInput> scheme(&keys);
    for (const FourKey& k : kFourKeys) {
        const Move& m = k.move;
        engine::Button& button =
            ui_kit::MakeButton(e, m.name, box.transform(), k.letter, m.colour, {200, 200}, 80);
        if (auto* face = button.GetComponent<engine::Image>()) FollowPawn(e, *face, m.red);
        auto& rect = *button.GetComponent<engine::RectTransform>();
        rect.SetAnchoredPosition({m.red ? 110.0f : -110.0f, m.forward ? 155.0f : -65.0f});
        keys.keyLetters.emplace_back(&ui_kit::LabelOf(button)->gameObject());
        keys.turnArrows.emplace_back(
            &AddIcon(e, rect, ui_icons::TurnArrowSprite(e, k.clockwise), Color::White(), 140));
        bool red = m.red, forward = m.forward;
        button.onClick.authored.Add([scheme, red, forward] {
            if (!scheme) return;
            if (red)
                scheme->RightPawnMove(forward);
            else
                scheme->LeftPawnMove(forward);
        });
        keys.fourButtons.emplace_back(&button);
    }
    engine::Button& reset = ui_kit::MakeButton(e, "ResetPosition", root.transform(), "",
                                               Color(0.2f, 0.22f, 0.3f, 0.85f), {130, 130}, 70);
    auto& resetRect = *reset.GetComponent<engine::RectTransform>();
    resetRect.SetAnchors({1, 0}, {1, 0});
    resetRect.pivot = {1, 0};
    resetRect.SetAnchoredPosition({-40, 40});
    AddIcon(e, resetRect, ui_icons::PutBackSprite(e), Color::White(), 90);
    reset.onClick.authored.Add([scheme] {
        if (scheme) scheme->ResetBoxPosition();
    });
    keys.resetPositionButton = reset;
    return root.gameObject();
}

}  // namespace

ControlsSetter& BuildPlayControls(Engine& e, engine::Transform& canvas, BoardKit& kit,
                                  ProgressKit& progress, bool keyboard) {
    engine::Engine::ConstructionScope scope(e);
    SceneObject& tap = BuildTapScheme(e, canvas, kit, progress);
    SceneObject& swipe = BuildSwipeScheme(e, canvas, kit);
    SceneObject& fourKeys = BuildFourKeyScheme(e, canvas, kit, progress);

    SceneObject& o = e.CreateObject("Controls");
    FollowPawnLabels(e, o, progress);
    auto& setter = o.AddComponent<ControlsSetter>();
    setter.inputType = progress.inputType;
    setter.buttonInput = tap;
    setter.swipeInput = swipe;
    setter.fourKeysInput = fourKeys;
    if (keyboard) {
        auto& pc = e.CreateObject("Keyboard").AddComponent<PCInput>();
        WireMoves(pc, kit);
        pc.canMove = false;
        setter.keyboardInput = pc;
    }
    Ref<ControlsSetter> s(&setter);
    // Off while a level loads or is won; on when the pawns are ready again. A move under way
    // leaves the schemes on: a press during it is the pawns' pending move.
    Call(o, kit.flowBusy, s, [](ControlsSetter& x) { x.ActivateControls(false); });
    Call(o, kit.playerBusy, s, [](ControlsSetter& x) { x.MoveStarted(); });
    for (const Ref<GameEvent>& ready : {kit.playerReady, kit.playerStep})
        Call(o, ready, s, [](ControlsSetter& x) { x.ActivateControls(true); });
    Call(o, kit.winEvent, s, [](ControlsSetter& x) { x.WinLevel(); });
    // A new board is the start of the next level: the win lock goes before its first ready.
    Call(o, kit.levelReady, s, [](ControlsSetter& x) { x.PlayerReady(); });
    // The options were loaded, or the player changed one on the options panel (the input type
    // among them): the old scheme goes fully off and the new one takes over in the pawns' state.
    for (const Ref<GameEvent>& changed :
         {progress.settingsUpdated,
          Ref<GameEvent>(&FindOrCreate<GameEvent>(e, kOptionChangedName))})
        Call(o, changed, s, [](ControlsSetter& x) { x.ControlsUpdated(); });
    return setter;
}

}  // namespace tandem
