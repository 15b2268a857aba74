#include "scenes/play_scene.hpp"

#include "board/animation_set.hpp"
#include "board/camera_controller.hpp"
#include "board/grid_generator.hpp"
#include "board/grid_manager.hpp"
#include "board/win_celebration.hpp"
#include "colors/material_color_lerp.hpp"
#include "content/board_kit.hpp"
#include "content/ground_looks.hpp"
#include "core/asset_holder.hpp"
#include "core/object_holder_publisher.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/template.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "localization/localization_manager.hpp"
#include "localization/localized_text_object.hpp"
#include "localization/system_language.hpp"
#include "play/controls_setter.hpp"
#include "play/first_steps.hpp"
#include "play/four_key_input.hpp"
#include "play/game_brain.hpp"
#include "play/level_history.hpp"
#include "play/player_object.hpp"
#include "play/scene_keys.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/audio_wiring.hpp"
#include "scenes/board_light.hpp"
#include "scenes/dialogue_wiring.hpp"
#include "scenes/level_complete_notice.hpp"
#include "scenes/menu_style.hpp"
#include "scenes/notice_placement.hpp"
#include "scenes/play_controls.hpp"
#include "scenes/play_history_wiring.hpp"
#include "scenes/play_hud.hpp"
#include "scenes/scene_wiring.hpp"
#include "scenes/stuck_notice.hpp"
#include "scenes/theme_wiring.hpp"
#include "ui/closes_on_back.hpp"
#include "ui/keyboard_navigator.hpp"
#include "ui/non_interactive_message.hpp"
#include "ui/screens/game_ui_manager.hpp"
#include "ui/screens/level_title.hpp"
#include "ui/ui_builders.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

CameraController& BuildCameraAndSky(Engine& e, BoardKit& kit) {
    SceneObject& o = e.CreateObject("Main Camera");
    o.tag = "MainCamera";
    auto& camera = o.AddComponent<engine::Camera>();
    camera.orthographic = false;
    // The board is seen as its picture, from above at an angle: rows run down the screen,
    // columns to the right, the sides of the tiles that face the player show.
    Vec3 offset{10, 14, 0};
    o.transform().localRotation = engine::Quat::LookRotation(-offset, {-1, 0, 0});
    auto& controller = o.AddComponent<CameraController>();
    controller.gridGenerator = kit.gridObject;
    controller.offset = offset;
    controller.cam = &camera;
    // The field of view follows the board: small boards are seen from close by with a wide lens,
    // large ones from farther with a narrower one, so their far rows do not shrink away. The
    // camera then moves along its view until the whole board fits the play area.
    controller.minZoom = 34;
    controller.maxZoom = 24;
    controller.zoomLimiter = 14;
    // A new board frames itself as soon as it is built.
    Ref<CameraController> c(&controller);
    Listen(o, kit.levelReady, [c] {
        if (c) c->RecalculateCamera();
    });

    LightTheBoard(e);
    return controller;
}

// The board is framed between the HUD's top bar and the four-key box (when that scheme is on),
// with room for the level title beside it.
void FrameBoardBetween(CameraController& camera, const PlayHud& hud, ControlsSetter& controls) {
    for (engine::RectTransform* rect : hud.topBar) camera.edgesAbove.emplace_back(rect);
    if (auto* keys =
            controls.fourKeysInput ? controls.fourKeysInput->GetComponent<FourKeyInput>() : nullptr)
        camera.edgesBelow.push_back(keys->boxTransform);
    if (LevelTitle* title = hud.manager->levelTitle.get()) {
        title->framing = &camera;
        if (title->rectTransform) camera.title = title->rectTransform->parentRect();
    }
}

// A won level: the pawns hop, the goals light up and sparks fly; a new board starts calm.
void BuildWinCelebration(Engine& e, BoardKit& kit) {
    SceneObject& o = e.CreateObject("WinCelebration");
    auto& celebration = o.AddComponent<WinCelebration>();
    celebration.redPawn = kit.redPawn;
    celebration.bluePawn = kit.bluePawn;
    celebration.grid = kit.gridObject;
    for (const char* look : {"red_pawn", "blue_pawn", "switch_button"})
        celebration.sparkMaterials.push_back(kit.materials.at(look));
    Ref<WinCelebration> c(&celebration);
    Call(o, kit.winEvent, c, [](WinCelebration& x) { x.Celebrate(); });
    Call(o, kit.levelReady, c, [](WinCelebration& x) { x.Reset(); });
}

// The board the level flow clones when it starts: the grid model and the builder, published
// through the kit's board holder.
engine::Template& BoardTemplate(Engine& e, BoardKit& kit) {
    if (auto* found = e.assets().Find<engine::Template>("BoardTemplate")) return *found;
    BoardKit* k = &kit;
    return e.assets().Create<engine::Template>("BoardTemplate", [k](Engine& en) -> SceneObject& {
        SceneObject& o = en.CreateObject("Board");
        auto& manager = o.AddComponent<GridManager>();
        auto& generator = o.AddComponent<GridGenerator>();
        generator.gridManager = &manager;
        manager.gridGen = &generator;
        generator.cells = k->cells;
        generator.levelReady = k->levelReady;
        generator.playerStuck = k->playerStuck;
        WireStuckNotice(o, k->playerStuck, k->currentLanguage, k->restartIcon);
        o.AddComponent<ObjectHolderPublisher>().holder = k->gridObject;
        return o;
    });
}

PlayerObject& BuildPawns(Engine& e, BoardKit& kit) {
    SceneObject& o = e.CreateObject("Pawns");
    auto& line = o.AddComponent<engine::LineRenderer>();
    line.sharedMaterial = kit.materials.at("bond");
    line.startWidth = line.endWidth = 0.22f;
    auto& player = o.AddComponent<PlayerObject>();
    // The bond joins the middles of the two blocks, which hang below their objects' origins.
    player.yOffset = -0.4f;
    player.line = &line;
    player.gridManager = kit.gridObject;
    player.redRealTime = kit.redPawn;
    player.blueRealTime = kit.bluePawn;
    player.playerStep = kit.playerStep;
    player.playerStartedMoving = kit.playerStartedMoving;
    player.playerReady = kit.playerReady;
    player.playerBusy = kit.playerBusy;
    player.playerCantMove = kit.playerCantMove;
    player.clearPredictions = kit.clearPredictions;

    Ref<PlayerObject> p(&player);
    // Each move request turns one pawn around the other.
    Call(o, kit.redForward, p, [](PlayerObject& x) { x.MoveRed(true); });
    Call(o, kit.redBackward, p, [](PlayerObject& x) { x.MoveRed(false); });
    Call(o, kit.blueForward, p, [](PlayerObject& x) { x.MoveBlue(true); });
    Call(o, kit.blueBackward, p, [](PlayerObject& x) { x.MoveBlue(false); });
    // A pawn that has finished appearing reports ready; pawns leaving the board reset the pair
    // (stopping a move or shake still under way, so it counts nothing into the next level).
    Call(o, kit.pawnAppeared, p, [](PlayerObject& x) { x.CubeReady(); });
    Call(o, kit.pawnLeft, p, [](PlayerObject& x) { x.ResetPlayer(); });
    // A won level or a load drops a move pressed during the last one.
    Call(o, kit.flowBusy, p, [](PlayerObject& x) { x.ClearPendingMove(); });
    return player;
}

GameBrain& BuildLevelFlow(Engine& e, BoardKit& kit, ProgressKit& progress,
                          const PlaySceneOptions& options) {
    SceneObject& o = e.CreateObject("GameBrain");
    auto& brain = o.AddComponent<GameBrain>();
    brain.gridGeneratorTemplate = BoardTemplate(e, kit);
    brain.levelTransitionTime = options.levelTransitionTime;
    brain.winEvent = kit.winEvent;
    brain.playerBusy = kit.flowBusy;
    brain.sfxWinEvent = kit.sfxWinEvent;
    brain.sfxWinEventPerfect = kit.sfxWinEventPerfect;
    brain.animationSets = kit.animationSets;
    brain.levelAnimationSet = kit.animationSet;
    brain.restartAnimationSet = kit.restartAnimationSet.get();
    brain.user = progress.userSettings;
    brain.currentLevelNumber = progress.currentLevel;
    brain.numberOfSteps = kit.numberOfSteps;
    brain.worlds = progress.worlds;
    brain.currentWorld = progress.currentWorld;
    brain.bonusWorld = progress.bonusWorld;
    brain.menuSceneIndex = options.menuSceneIndex;
    brain.saveProgress = options.saveProgress;
    // The sky changer sits on the level flow's own object.
    o.AddComponent<MaterialColorLerp>().targetMaterial = BoardSkyMaterial(e);
    return brain;
}

// What the level flow hears: completed moves, goal reports and the guide cells' moments.
void WireLevelFlow(SceneObject& o, BoardKit& kit, GameBrain& brain, GameUIManager& hud,
                   CameraController& camera) {
    Ref<GameBrain> b(&brain);
    Ref<GameUIManager> h(&hud);
    Ref<CameraController> c(&camera);
    // Every completed move counts and shows, then the win is checked; the guide cells follow
    // every new position.
    Listen(o, kit.playerStep, [b, h] {
        if (!b) return;
        b->AddPlayerStepCount();
        if (h) h->ChangeStepsCount();
        b->CheckWinState();
        b->ShowGuideCellsSoon();
    });
    Call(o, kit.playerReady, b, [](GameBrain& x) { x.ShowGuideCellsSoon(); });
    // A pending move that starts at once wants no guide cells of the place it leaves.
    Call(o, kit.playerStartedMoving, b, [](GameBrain& x) { x.CancelGuideCells(); });
    struct GoalReport {
        Ref<GameEvent> on, off;
        void (GameBrain::*report)(bool);
    };
    for (const GoalReport& g :
         {GoalReport{kit.redOnGoal, kit.redOffGoal, &GameBrain::RedOnRed},
          GoalReport{kit.blueOnGoal, kit.blueOffGoal, &GameBrain::BlueOnBlue}}) {
        auto report = g.report;
        // A report that comes on its own (not before a step) is checked once the frame's
        // reports are all in.
        Call(o, g.on, b, [report](GameBrain& x) {
            (x.*report)(true);
            x.CheckWinStateSoon();
        });
        Call(o, g.off, b, [report](GameBrain& x) { (x.*report)(false); });
    }
    // A new board: the title slides in beside it (not for the same level again after a restart)
    // and the counter starts from zero. The board is framed first, so the title knows where the
    // board will be.
    Listen(o, kit.levelReady, [h, b, c] {
        if (!h) return;
        if (c) c->RecalculateCamera();
        if (!b || !b->rebuiltByRestart()) h->ShowLevelTitle();
        h->ChangeStepsCount();
    });
}

Language* ChooseLanguage(const LanguageList& languages) {
    if (Language* device = languages.FindLanguageByEnum(SystemLanguage::Current())) return device;
    return languages.items.empty() ? nullptr : languages.items.front().get();
}

// A new player's lessons, each said once: the controls on the first level, then what doors,
// switches and fragile ground do on the first board that has them.
void WireFirstSteps(SceneObject& o, BoardKit& kit, GameBrain& brain, ControlsSetter& controls) {
    auto& lessons = o.AddComponent<FirstSteps>();
    lessons.controls = controls;
    lessons.brain = brain;
    lessons.currentLanguage = kit.currentLanguage;
    lessons.tapTip = kit.Text("tip_tap");
    lessons.swipeTip = kit.Text("tip_swipe");
    lessons.fourKeysTip = kit.Text("tip_four_keys");
    lessons.doorTip = kit.Text("tip_door");
    lessons.switchTip = kit.Text("tip_switch");
    lessons.fragileTip = kit.Text("tip_fragile");
    Ref<FirstSteps> l(&lessons);
    Call(o, kit.levelReady, l, [](FirstSteps& x) { x.LevelReady(); });
}

}  // namespace

void BuildPlayScene(Engine& engine, BoardKit& kit, ProgressKit& progress,
                    const PlaySceneOptions& options) {
    InstallSaveLoadManager(engine, progress);
    WireLevelAudio(engine, kit);
    CameraController& camera = BuildCameraAndSky(engine, kit);
    // Plain ground takes the look of the world being played.
    if (GroundLooks* grounds = kit.groundLooks.get()) {
        grounds->currentWorld = progress.currentWorld;
        grounds->bonusWorld = progress.bonusWorld;
        grounds->worlds = progress.worlds;
    }
    PlayerObject& pawns = BuildPawns(engine, kit);
    BuildWinCelebration(engine, kit);
    GameBrain& brain = BuildLevelFlow(engine, kit, progress, options);

    engine.Get<LocalizationManager>().currentLanguage = kit.currentLanguage;
    if (!kit.currentLanguage->held && progress.languages)
        kit.currentLanguage->held = ChooseLanguage(*progress.languages);

    SceneObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& canvas = canvasObject.transform();
    ControlsSetter& controls = BuildPlayControls(engine, canvas, kit, progress, options.keyboard);
    std::function<void()> openOptions;
    if (options.optionsPanel) openOptions = options.optionsPanel(engine, canvas);
    // The board takes no input while the options panel covers it.
    if (auto* panel = engine.FindObjectOfType<ClosesOnBack>(true)) {
        Ref<ControlsSetter> c(&controls);
        panel->opened.Add([c] {
            if (c) c->Hold(true);
        });
        panel->closed.Add([c] {
            if (c) c->Hold(false);
        });
    }
    PlayHud hud = BuildPlayHud(engine, canvas, kit, progress, static_cast<bool>(openOptions));
    NonInteractiveMessage& notice = BuildNonInterativeMessage(engine, canvas);
    // A lesson of three or four lines in a long language fits the notice rather than spill.
    if (notice.textMessage) ShrinkToFit(*notice.textMessage, kReadableTextSize);
    // Every notice (a lesson, the stuck notice, a level's result) shows beside the board, clear
    // of the HUD's buttons and the level title.
    Ref<CameraController> framing(&camera);
    notice.place = [framing](engine::RectTransform& rect) {
        if (!framing) return;
        // A lesson comes up in the same event that built the board, maybe before the camera
        // has heard of it: the board of now is framed first.
        framing->RecalculateCamera();
        PlaceNoticeBesideBoard(rect, *framing);
    };
    DialogueBox& box = BuildDialogueBox(engine, canvas);
    FitDialogueMessage(box);
    SceneTransitions& cover = BuildSceneTransitions(engine);
    {
        // Keys and gamepad on the scene's buttons and dialogues. Escape itself is the scene
        // keys' (back to the menu).
        engine::Engine::ConstructionScope scope(engine);
        BuildKeyboardFocus(engine, 14);
    }
    FrameBoardBetween(camera, hud, controls);

    SceneObject& flow = brain.gameObject();
    WireLevelFlow(flow, kit, brain, *hud.manager, camera);
    WireLevelCompleteNotice(flow, kit, brain);
    WireFirstSteps(flow, kit, brain, controls);
    WireLevelFlowScreens(brain, box, cover);
    if (progress.userSettings) WireRewardAnnouncements(*progress.userSettings, box);
    const UndoAndHint undo = WireUndoAndHint(engine, kit, brain, pawns, hud, options.saveProgress);
    Ref<GameBrain> b(&brain);
    Ref<GameUIManager> h(hud.manager);
    Ref<LevelHistory> history(undo.history);
    auto restart = [b, h, history] {
        if (!b) return;
        // The history first: a restart is one more step it can undo.
        if (history) history->Restarted();
        b->RestartLevel();
        if (h) h->ChangeStepsCount();
    };
    auto back = [b] {
        if (b) b->GoToMenu();
    };
    hud.restart->onClick.authored.Add(restart);
    hud.home->onClick.authored.Add(back);
    if (hud.options) hud.options->onClick.authored.Add(openOptions);
    if (options.keyboard) {
        auto& keys = flow.AddComponent<SceneKeys>();
        keys.restartRequested = FindOrCreate<GameEvent>(engine, "RestartRequested");
        keys.backRequested = FindOrCreate<GameEvent>(engine, "BackRequested");
        keys.dialogueShown = DialogueShown(box);
        Listen(flow, keys.restartRequested, restart);
        Listen(flow, keys.backRequested, back);
        WireUndoAndHintKeys(engine, keys, undo);
    }
    if (options.looks)
        if (engine::Material* sky = engine.Get<engine::RenderSettings>().skybox())
            BuildTheme(engine, progress, *options.looks, *sky);
    // The four-key box's place (and any other option) is stored when asked for.
    Listen(flow, FindOrCreate<GameEvent>(engine, kSaveOptionsName),
           [&engine] { engine.Get<SaveLoadManager>().SaveOptions(); });
}

}  // namespace tandem
