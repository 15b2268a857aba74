/*
 * Connects the level's history and its hint search to the events, buttons and keys that drive
 * them. Pawn and board events reach the history, whose step changes go on to the HUD's counter.
 * The hint component reads that same history, and its answer comes back through a callback that
 * either draws the marker on the board or raises a notice. The buttons and the keys end in the
 * same calls, so WireUndoAndHint has to run first: WireUndoAndHintKeys takes the parts it returns.
 */
#include "scenes/play_history_wiring.hpp"

#include "board/grid_generator.hpp"
#include "board/hint_marker.hpp"
#include "content/board_kit.hpp"
#include "content/cell_looks.hpp"
#include "core/asset_holder.hpp"
#include "core/int_value.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/button.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh.hpp"
#include "localization/language.hpp"
#include "play/game_brain.hpp"
#include "play/hint_giver.hpp"
#include "play/level_history.hpp"
#include "play/player_object.hpp"
#include "play/scene_keys.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/play_hud.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/non_interactive_message.hpp"
#include "ui/press_and_hold.hpp"
#include "ui/screens/game_ui_manager.hpp"

namespace tandem {
namespace {

using engine::Engine;
using engine::Ref;
using engine::SceneObject;

HintMarker& BuildHintMarker(Engine& e, BoardKit& kit) {
    Engine::ConstructionScope scope(e);
    SceneObject& o = e.CreateObject("Hint");
    auto& arrow = o.AddComponent<engine::LineRenderer>();
    arrow.startWidth = 0.2f;
    arrow.endWidth = 0.2f;
    auto& marker = o.AddComponent<HintMarker>();
    marker.arrow = arrow;
    marker.redLook = kit.materials.at("red_pawn");
    marker.blueLook = kit.materials.at("blue_pawn");
    SceneObject& target = e.CreateObject("HintTarget", &o.transform());
    // Red is only the starting look: the marker holds both looks, and Show is told which pawn
    // moves.
    AddChildMesh(e, target, "frame", engine::MeshKind::Frame, {0, 0, 0}, {0.94f, 0.7f, 0.94f},
                 marker.redLook);
    marker.target = target;
    return marker;
}

// The notice under the board, in the current language, with `icon` beside it (or none).
void Notice(Engine& e, BoardKit& kit, const std::string Language::*text, bool withIcon) {
    // The language and the notice are looked up at each call, so a change of language since the
    // last notice is respected. With either one absent, nothing is shown.
    Language* language = kit.currentLanguage ? kit.currentLanguage->As<Language>() : nullptr;
    NonInteractiveMessage* notice = FindLive<NonInteractiveMessage>(e);
    if (!language || !notice) return;
    notice->SetupFont(*language);
    notice->ShowMessage(language->*text, language->rightToLeft,
                        withIcon ? kit.restartIcon : engine::Ref<engine::Sprite>());
}

// What the history hears from the pawns and the board, and what it tells the counter.
void WireHistory(SceneObject& o, BoardKit& kit, LevelHistory& history, GameUIManager* hud) {
    Ref<LevelHistory> h(&history);
    Call(o, kit.levelReady, h, [](LevelHistory& x) { x.BoardBuilt(); });
    // A completed step also counts as the pawns being ready. The move is reported first, so
    // PawnsReady runs with it already handed over.
    Call(o, kit.playerStep, h, [](LevelHistory& x) {
        x.MoveCompleted();
        x.PawnsReady();
    });
    Call(o, kit.playerReady, h, [](LevelHistory& x) { x.PawnsReady(); });
    // Two sources of busy share one handler: the pawns' own moves and the level flow.
    for (const Ref<GameEvent>& busy : {kit.playerBusy, kit.flowBusy})
        Call(o, busy, h, [](LevelHistory& x) { x.PawnsBusy(); });
    Ref<GameUIManager> counter(hud);
    history.stepsChanged.Add([counter] {
        if (counter) counter->ChangeStepsCount();
    });
}

// `board` must be the position the hint was worked out for, because the arrow's ends come from
// replaying the move on it.
void ShowHint(BoardKit& kit, HintMarker& marker, GameBrain& brain, const LevelHint& hint,
              const BoardState& board, bool countHints) {
    switch (hint.verdict) {
        case LevelHint::Verdict::Move: {
            // The move is tried on a copy, as `board` is const; the outcome names the cell left
            // and the cell reached.
            BoardState after = board;
            const MoveOutcome move = Apply(after, hint.move);
            GridGenerator* generator = brain.generator();
            // A move that shifts nothing, or a board not yet built, draws no arrow and so counts
            // no hint.
            if (!move.moved() || !generator) return;
            marker.Show(*generator, move.left, move.arrived, MovesRed(hint.move));
            if (countHints) brain.engine().Get<SaveLoadManager>().CountHintUsed();
            return;
        }
        case LevelHint::Verdict::Stuck:
            // Only this notice carries the restart icon, since no win can be reached from here; a
            // search that gave up proves no such thing.
            return Notice(brain.engine(), kit, &Language::noWayToWin, true);
        case LevelHint::Verdict::GaveUp:
            return Notice(brain.engine(), kit, &Language::hintGaveUp, false);
        case LevelHint::Verdict::Won:
            return;
    }
}

}  // namespace

UndoAndHint WireUndoAndHint(Engine& e, BoardKit& kit, GameBrain& brain, PlayerObject& player,
                            PlayHud& hud, bool countHints) {
    SceneObject& o = brain.gameObject();
    UndoAndHint parts;
    auto& history = o.AddComponent<LevelHistory>();
    history.brain = brain;
    history.player = player;
    history.numberOfSteps = kit.numberOfSteps;
    history.flowBusy = kit.flowBusy;
    history.playerReady = kit.playerReady;
    history.clearPredictions = kit.clearPredictions;
    WireHistory(o, kit, history, hud.manager);
    parts.history = &history;

    auto& hint = o.AddComponent<HintGiver>();
    hint.history = history;
    hint.brain = brain;
    parts.hint = &hint;
    HintMarker& marker = BuildHintMarker(e, kit);
    Ref<HintMarker> m(&marker);
    // The hint is for the position it was asked in: any move, undo or new board takes it away.
    for (const Ref<GameEvent>& gone : {kit.clearPredictions, kit.flowBusy, kit.levelReady})
        Call(o, gone, m, [](HintMarker& x) { x.Hide(); });
    Ref<GameBrain> b(&brain);
    BoardKit* k = &kit;
    // The marker and the brain are checked at each answer, but the kit is held by plain pointer
    // and must outlive this callback.
    hint.onHint.Add([k, m, b, countHints](const LevelHint& answer, const BoardState& board) {
        if (m && b) ShowHint(*k, *m, *b, answer, board, countHints);
    });

    Ref<LevelHistory> h(&history);
    Ref<HintGiver> g(&hint);
    if (hud.undo) {
        Ref<PressAndHold> hold(hud.undo->GetComponent<PressAndHold>());
        // TakeClick decides whether the click still counts as a press, so letting go after a hold
        // does not undo what the hold just redid. Without a PressAndHold, every click undoes.
        hud.undo->onClick.authored.Add([h, hold] {
            if (h && (!hold || hold->TakeClick())) h->Undo();
        });
        if (hold)
            hold->onHold.Add([h] {
                if (h) h->Redo();
            });
    }
    if (hud.hint)
        hud.hint->onClick.authored.Add([g] {
            if (g) g->Ask();
        });
    return parts;
}

// `parts` must come from WireUndoAndHint. The keys have separate undo and redo events, so the
// button's press-or-hold test plays no part here.
void WireUndoAndHintKeys(Engine& e, SceneKeys& keys, const UndoAndHint& parts) {
    SceneObject& o = keys.gameObject();
    keys.undoRequested = FindOrCreate<GameEvent>(e, "UndoRequested");
    keys.redoRequested = FindOrCreate<GameEvent>(e, "RedoRequested");
    keys.hintRequested = FindOrCreate<GameEvent>(e, "HintRequested");
    Ref<LevelHistory> h(parts.history);
    Ref<HintGiver> g(parts.hint);
    Call(o, keys.undoRequested, h, [](LevelHistory& x) { x.Undo(); });
    Call(o, keys.redoRequested, h, [](LevelHistory& x) { x.Redo(); });
    Call(o, keys.hintRequested, g, [](HintGiver& x) { x.Ask(); });
}

}  // namespace tandem
