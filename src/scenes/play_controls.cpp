#include "scenes/play_controls.hpp"

#include <string>

#include "content/board_kit.hpp"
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
#include "play/click_input.hpp"
#include "play/controls_setter.hpp"
#include "play/four_key_input.hpp"
#include "play/pc_input.hpp"
#include "play/swipe_input.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/ui_builders.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

const Color kRedSide{0.92f, 0.32f, 0.30f, 1};
const Color kBlueSide{0.28f, 0.48f, 0.92f, 1};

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
const Move kMoves[] = {{"RedForward", true, true, kRedSide},
                       {"RedBackward", true, false, kRedSide},
                       {"BlueForward", false, true, kBlueSide},
                       {"BlueBackward", false, false, kBlueSide}};

SceneObject& BuildTapScheme(Engine& e, engine::Transform& canvas, const BoardKit& kit) {
    engine::RectTransform& root = ui_kit::MakeStretched(e, "TapInput", canvas);
    auto& tap = root.gameObject().AddComponent<ClickInput>();
    root.gameObject().AddComponent<Timer>();
    WireMoves(tap, kit);
    Ref<ClickInput> scheme(&tap);
    for (const Move& m : kMoves) {
        engine::RectTransform& rect = ui_kit::MakeRect(e, m.name, root.transform(), {0, 0});
        // Quarters of the screen: red on the right, forward on top.
        float x = m.red ? 0.5f : 0, y = m.forward ? 0.5f : 0;
        rect.SetAnchors({x, y}, {x + 0.5f, y + 0.5f});
        rect.pivot = {0.5f, 0.5f};
        engine::Image& face =
            ui_kit::AddImage(rect, Color(m.colour.r, m.colour.g, m.colour.b, 0.3f));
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
    engine::RectTransform& circle =
        ui_kit::MakeRect(e, "TouchCircle", root.transform(), {300, 300});
    engine::Image& disc = ui_kit::AddImage(circle, Color::White());
    disc.sprite = ShapeSprite(e, "touch_circle", 2);
    disc.raycastTarget = false;
    circle.gameObject().SetActive(false);
    tap.touchCircle = circle;
    return root.gameObject();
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
    }
    return root.gameObject();
}

SceneObject& BuildFourKeyScheme(Engine& e, engine::Transform& canvas, const BoardKit& kit,
                                ProgressKit& progress) {
    engine::RectTransform& root = ui_kit::MakeStretched(e, "FourKeysInput", canvas);
    auto& keys = root.gameObject().AddComponent<FourKeyInput>();
    WireMoves(keys, kit);
    keys.savedPosition = progress.fourButtonBoxPosition;
    keys.saveOptions = FindOrCreate<GameEvent>(e, kSaveOptionsName);
    engine::RectTransform& box =
        ui_kit::MakeRect(e, "Box", root.transform(), {440, 440}, {0.5f, 0}, {0, 220});
    keys.boxTransform = box;
    Ref<FourKeyInput> scheme(&keys);
    const char* letters[] = {"E", "D", "Q", "A"};
    for (int i = 0; i < 4; ++i) {
        const Move& m = kMoves[i];
        engine::Button& button =
            ui_kit::MakeButton(e, m.name, box.transform(), letters[i], m.colour, {200, 200}, 80);
        auto& rect = *button.GetComponent<engine::RectTransform>();
        rect.SetAnchoredPosition({m.red ? 110.0f : -110.0f, m.forward ? 110.0f : -110.0f});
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
    engine::Button& reset = ui_kit::MakeButton(e, "ResetPosition", root.transform(), "\u2302",
                                               Color(0.2f, 0.22f, 0.3f, 0.85f), {130, 130}, 70);
    auto& resetRect = *reset.GetComponent<engine::RectTransform>();
    resetRect.SetAnchors({1, 0}, {1, 0});
    resetRect.pivot = {1, 0};
    resetRect.SetAnchoredPosition({-40, 40});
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
    SceneObject& tap = BuildTapScheme(e, canvas, kit);
    SceneObject& swipe = BuildSwipeScheme(e, canvas, kit);
    SceneObject& fourKeys = BuildFourKeyScheme(e, canvas, kit, progress);

    SceneObject& o = e.CreateObject("Controls");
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
