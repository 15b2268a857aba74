#include "scenes/level_scene.hpp"

#include "board/camera_controller.hpp"
#include "board/grid_generator.hpp"
#include "board/grid_manager.hpp"
#include "content/board_kit.hpp"
#include "core/game_event_listener.hpp"
#include "core/realtime_object_handler.hpp"
#include "core/realtime_s_object.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "localization/language.hpp"
#include "localization/localization_manager.hpp"
#include "localization/localized_text_object.hpp"
#include "localization/s_language_list.hpp"
#include "localization/system_language.hpp"
#include "play/level_session.hpp"
#include "play/pc_input.hpp"
#include "play/player_object.hpp"
#include "scenes/audio_wiring.hpp"
#include "scenes/theme_wiring.hpp"
#include "ui/ui_builders.hpp"

namespace tandem {
namespace {

using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

// Runs `call` whenever `event` is raised, for as long as `host` is enabled.
void Listen(SceneObject& host, const Ref<GameEvent>& event, std::function<void()> call) {
    auto& listener = host.AddComponent<GameEventListener>();
    listener.Event = event;
    listener.Response.Add(std::move(call));
}

// Runs `call` on `target` whenever `event` is raised, while the target lives.
template <class T, class F>
void Call(SceneObject& host, const Ref<GameEvent>& event, Ref<T> target, F call) {
    Listen(host, event, [target, call] {
        if (target) call(*target);
    });
}

void BuildCameraAndSky(Engine& e, BoardKit& kit) {
    SceneObject& o = e.CreateObject("Main Camera");
    o.tag = "MainCamera";
    auto& camera = o.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 100;
    // The board is seen as its picture: rows run down the screen, columns to the right.
    Vec3 offset{10, 12, 0};
    o.transform().localRotation = engine::Quat::LookRotation(-offset, {-1, 0, 0});
    auto& controller = o.AddComponent<CameraController>();
    controller.gridGenerator = kit.gridObject;
    controller.offset = offset;
    controller.cam = &camera;
    // A new board frames itself as soon as it is built.
    Ref<CameraController> c(&controller);
    Listen(o, kit.levelReady, [c] {
        if (c) c->RecalculateCamera();
    });

    auto& sky = e.assets().Create<engine::Material>("material_sky", engine::shaders::kSkybox);
    sky.SetColor(engine::kSkyTint, {0.55f, 0.72f, 0.92f});
    sky.SetColor(engine::kHorizonColor, {0.86f, 0.90f, 0.95f});
    sky.SetColor(engine::kGroundColor, {0.96f, 0.88f, 0.80f});
    auto& settings = e.Get<engine::RenderSettings>();
    // Soft light: tops of tiles show their own colour, sides fall into shade.
    settings.ambientIntensity = 0.5f;
    settings.sunIntensity = 0.55f;
    // Most of the ambient light is the same under every palette: a night sky dims the board a
    // little but keeps its colours readable.
    settings.ambientWithoutSky = {0.42f, 0.42f, 0.44f, 1};
    settings.skyAmbientShare = 0.3f;
    // The sun stands behind the camera's shoulder, so the sides that face the player are lit.
    settings.sunDirection = Vec3{-0.5f, -1.0f, 0.3f}.Normalized();
    settings.SetSkybox(&sky);
}

GridGenerator& BuildBoard(Engine& e, BoardKit& kit, const LevelSceneOptions& options) {
    SceneObject& o = e.CreateObject("Board");
    auto& manager = o.AddComponent<GridManager>();
    auto& generator = o.AddComponent<GridGenerator>();
    generator.gridManager = &manager;
    manager.gridGen = &generator;
    generator.Cells = kit.cells;
    generator.levelReady = kit.levelReady;
    generator.language = kit.currentLanguage;
    generator.restartButtonImage = kit.restartIcon;
    generator.transitionBetweenLevels = options.transitionBetweenLevels;
    o.AddComponent<RealtimeObjectHandler>().realtimeObjectReference = kit.gridObject;
    return generator;
}

PlayerObject& BuildPawns(Engine& e, BoardKit& kit) {
    SceneObject& o = e.CreateObject("Pawns");
    auto& line = o.AddComponent<engine::LineRenderer>();
    line.sharedMaterial = kit.materials.at("bond");
    line.startWidth = line.endWidth = 0.17f;
    auto& player = o.AddComponent<PlayerObject>();
    // The bond joins the middles of the two blocks, which hang below their objects' origins.
    player.YOffset = -0.4f;
    player.line = &line;
    player.gridManager = kit.gridObject;
    player.redRealTime = kit.redPawn;
    player.blueRealTime = kit.bluePawn;
    player.playerStep = kit.playerStep;
    player.playerStartedMoving = kit.playerStartedMoving;
    player.playerReady = kit.playerReady;
    player.playerBusy = kit.playerBusy;
    player.playerCantMove = kit.playerCantMove;
    player.ClearPredictions = kit.ClearPredictions;

    Ref<PlayerObject> p(&player);
    // Each move request turns one pawn around the other.
    Call(o, kit.redForward, p, [](PlayerObject& x) { x.MoveRed(true); });
    Call(o, kit.redBackward, p, [](PlayerObject& x) { x.MoveRed(false); });
    Call(o, kit.blueForward, p, [](PlayerObject& x) { x.MoveBlue(true); });
    Call(o, kit.blueBackward, p, [](PlayerObject& x) { x.MoveBlue(false); });
    // A pawn that has finished appearing reports ready; pawns leaving the board reset the pair.
    Call(o, kit.pawnAppeared, p, [](PlayerObject& x) { x.CubeReady(); });
    Call(o, kit.pawnLeft, p, [](PlayerObject& x) { x.ResetPlayer(); });
    return player;
}

void BuildKeyboard(Engine& e, BoardKit& kit, LevelSession& session) {
    SceneObject& o = e.CreateObject("Keyboard");
    auto& input = o.AddComponent<PCInput>();
    input.redForward = kit.redForward;
    input.redBackward = kit.redBackward;
    input.blueForward = kit.blueForward;
    input.blueBackward = kit.blueBackward;
    input.canMove = false;
    Ref<PCInput> in(&input);
    Ref<LevelSession> s(&session);
    // Input waits while a request is handled and stays off once the level is solved.
    auto off = [](PCInput& x) { x.PlayerReady(false); };
    auto on = [s](PCInput& x) { x.PlayerReady(!(s && s->solved())); };
    Call(o, kit.playerBusy, in, off);
    Call(o, kit.PlayerBusy, in, off);
    Call(o, kit.playerReady, in, on);
    Call(o, kit.playerStep, in, on);
}

LevelSession& BuildLevelFlow(Engine& e, BoardKit& kit, const LevelSceneOptions& options) {
    SceneObject& o = e.CreateObject("Level");
    auto& session = o.AddComponent<LevelSession>();
    session.level = options.level;
    session.gridGenerator = kit.gridObject;
    session.numberOfSteps = kit.numberOfSteps;
    session.WinEvent = kit.WinEvent;
    session.PlayerBusy = kit.PlayerBusy;
    session.animationSets = kit.animationSets;
    session.animationSet = kit.animationSet;
    if (options.keyboard) session.restartKey = engine::Key::R;

    Ref<LevelSession> s(&session);
    // Every completed move counts, then the win is checked; the guide cells follow every new
    // position.
    Call(o, kit.playerStep, s, [](LevelSession& x) {
        x.AddPlayerStepCount();
        x.CheckWinState();
        x.ShowGuideCellsSoon();
    });
    Call(o, kit.playerReady, s, [](LevelSession& x) { x.ShowGuideCellsSoon(); });
    // A pawn arriving on a goal of its colour reports it; the win check follows the reports.
    struct GoalReport {
        Ref<GameEvent> on, off;
        void (LevelSession::*report)(bool);
    };
    for (const GoalReport& g :
         {GoalReport{kit.redOnGoal, kit.redOffGoal, &LevelSession::RedOnRed},
          GoalReport{kit.blueOnGoal, kit.blueOffGoal, &LevelSession::BlueOnBlue}}) {
        auto report = g.report;
        Call(o, g.on, s, [report](LevelSession& x) {
            (x.*report)(true);
            x.CheckWinStateSoon();
        });
        Call(o, g.off, s, [report](LevelSession& x) { (x.*report)(false); });
    }
    return session;
}

Language* ChooseLanguage(const SLanguageList& languages) {
    if (Language* device = languages.FindLanguageByEnum(SystemLanguage::Current())) return device;
    return languages.Items.empty() ? nullptr : languages.Items.front().get();
}

void BuildCanvas(Engine& e, BoardKit& kit, const SLanguageList& languages, LevelSession& session) {
    SceneObject& manager = e.CreateObject("Localization");
    manager.AddComponent<LocalizationManager>().currentLanguage = kit.currentLanguage;
    kit.currentLanguage->thisObject = ChooseLanguage(languages);

    SceneObject& canvasObject = e.CreateObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    BuildNonInterativeMessage(e, canvasObject.transform());
    BuildDialogueBox(e, canvasObject.transform());

    // The solved message, in the current language, with the step count.
    Ref<LocalizedTextObject> solvedText = kit.levelSolvedText;
    Ref<RealtimeSObject> language = kit.currentLanguage;
    session.OnSolved.Add([solvedText, language](int steps) {
        UI_DialogueBox* box = UI_DialogueBox::Instance();
        if (!box) return;
        Language* lang = language ? language->As<Language>() : nullptr;
        std::string text = solvedText
                               ? solvedText->GetCorrespondingText(lang ? lang->languageABR : "")
                               : "{steps}";
        auto at = text.find("{steps}");
        if (at != std::string::npos) text.replace(at, 7, std::to_string(steps));
        box->Message(
            text, [] {}, false);
    });
}

}  // namespace

void BuildLevelScene(Engine& engine, BoardKit& kit, const SLanguageList& languages,
                     const LevelSceneOptions& options) {
    WireLevelAudio(engine, kit);
    BuildCameraAndSky(engine, kit);
    BuildBoard(engine, kit, options);
    BuildPawns(engine, kit);
    LevelSession& session = BuildLevelFlow(engine, kit, options);
    // A single level has no optimum to compare with: every win sounds as a plain win.
    session.OnSolved.Add([win = kit.SFX_WinEvent](int) {
        if (win) win->Raise();
    });
    if (options.keyboard) BuildKeyboard(engine, kit, session);
    BuildCanvas(engine, kit, languages, session);
    if (options.progress && options.looks)
        if (engine::Material* sky = engine.Get<engine::RenderSettings>().skybox())
            BuildTheme(engine, *options.progress, *options.looks, *sky);
}

}  // namespace tandem
