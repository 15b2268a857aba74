/*
 * Drives the game through its own events: when a board is ready the level is solved and its moves
 * are stored, and each later update sends at most one of them as a request. BeginLevel fills
 * level_, the win listener leaves a step count in wonWith_, and Update turns that into EndLevel
 * before it looks at messages or moves. One countdown, wait_, spaces both the moves and the
 * message confirmations. Once finished_ is set, nothing more is sent.
 */
#include "scenes/auto_player.hpp"

#include <cstdio>

#include "board/grid_generator.hpp"
#include "core/live_component.hpp"

#include "board/level_solver.hpp"
#include "content/board_kit.hpp"
#include "content/level_image_board.hpp"
#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/game_event.hpp"
#include "core/int_value.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "play/controls_setter.hpp"
#include "play/game_brain.hpp"
#include "progress/levels_list.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/dialogue_box.hpp"

namespace tandem {

namespace {

// Nothing is left to send and the level is still not won after this long: it is stuck.
constexpr float kStuckSeconds = 3;

// The dialogue box shows a message whose button can be pressed.
DialogueBox* ShownMessage(engine::Engine& e) {
    DialogueBox* box = FindLive<DialogueBox>(e);
    if (!box || !box->dialogueBox || !box->confirmButton) return nullptr;
    const engine::CanvasGroup& window = *box->dialogueBox;
    if (!window.gameObject().activeInHierarchy() || window.alpha < 1 || !window.interactable)
        return nullptr;
    return box->confirmButton->interactable ? box : nullptr;
}

}  // namespace

// The kit has to be set before this component wakes: without it no listener is added and level_
// stays empty. The listeners test self because they hold a reference that may have emptied.
void AutoPlayer::Awake() {
    if (!kit) return;
    engine::Ref<AutoPlayer> self(this);
    engine::Engine::ConstructionScope scope(engine());
    engine::SceneObject& ears = engine().CreateObject("AutoPlayer ears", &transform());
    // A new board is a new level to play; the win ends it with the count it was won with. The
    // win is announced before the level flow saves it, so its line waits for the next update.
    Listen(ears, kit->levelReady, [self] {
        if (self) self->BeginLevel();
    });
    Listen(ears, kit->winEvent, [self] {
        if (self && self->level_)
            self->wonWith_ = self->kit->numberOfSteps ? self->kit->numberOfSteps->value : 0;
    });
}

void AutoPlayer::BeginLevel() {
    if (finished_) return;
    GameBrain* brain = engine().FindObjectOfType<GameBrain>();
    LevelsList* world = brain ? brain->levels() : nullptr;
    if (!world || !progress || !catalogue) return;
    // Levels count from 1 and worlds from 0: world value 0 with level 3 is named "1-3" and reads
    // index 2 of the world's list.
    int number = progress->currentLevel->value;
    char name[32];
    std::snprintf(name, sizeof name, "%d%s-%d", progress->currentWorld->value + 1,
                  progress->bonusWorld->value ? "B" : "", number);
    LevelRun run;
    run.name = name;
    run.optimum = world->GetOptimumNumberOfSteps(number - 1);
    if (const LevelImage* image = world->GetLevel(number - 1)) {
        BoardLoad board = BoardOfLevelImage(*image, *catalogue, run.name);
        if (board.board) {
            SolveResult solved = Solve(BoardStateOf(*board.board));
            run.solved = solved.solved();
            run.moves = std::move(solved.moves);
        }
    }
    level_ = std::move(run);
    wait_ = movePause;
    // A level without an image, with an image that gives no board, or without a solution ends
    // here. It stops the whole run as failed and is not counted in levelsPlayed_.
    if (!level_->solved) {
        if (onLine) onLine(level_->name + " -/" + std::to_string(level_->optimum) + " unsolved");
        level_.reset();
        Finish(true);
    }
}

// With an optimum of 14, a win in 14 steps is perfect; a win in 15 is still reported as won and
// the run goes on, but allPerfect() stays false from then on. A stuck level ends the run.
void AutoPlayer::EndLevel(bool won, int steps) {
    wonWith_.reset();
    if (!level_) return;
    bool perfect = won && steps <= level_->optimum;
    if (onLine)
        onLine(level_->name + " " + std::to_string(steps) + "/" + std::to_string(level_->optimum) +
               (won ? " won" : " stuck"));
    ++levelsPlayed_;
    if (!perfect) failed_ = true;
    level_.reset();
    wait_ = messagePause;
    if (!won) Finish(true);
}

// Returns true as long as a message is shown, even if its pause is not over, so that Update sends
// no moves behind it.
bool AutoPlayer::PressMessage() {
    DialogueBox* box = ShownMessage(engine());
    if (!box) return false;
    int worlds =
        progress && progress->worlds ? static_cast<int>(progress->worlds->assetsList.size()) : 0;
    // World indices end at worlds - 1, so with 5 worlds a value of 5 means the last one is done.
    if (progress && progress->currentWorld->value >= worlds) {
        // The closing message: the game is over.
        if (onPass) onPass(pass_);
        if (pass_ < passes) {
            ++pass_;
            StartOver();
        } else {
            Finish(false);
        }
        return true;
    }
    if (wait_ > 0) return true;
    box->confirmButton->Press();
    wait_ = messagePause;
    return true;
}

void AutoPlayer::StartOver() {
    // BeginLevel reads these values when the next board is ready, so they are reset before the
    // scene is loaded.
    progress->currentWorld->value = 0;
    progress->currentLevel->value = 1;
    progress->bonusWorld->value = false;
    level_.reset();
    engine().scenes().Load(1);
}

void AutoPlayer::Finish(bool failed) {
    finished_ = true;
    if (failed) failed_ = true;
}

void AutoPlayer::Update() {
    if (finished_) return;
    engine().KeepAnimating();  // it counts time between moves, and a window must not sleep on it
    // This comes before the message check because EndLevel restarts wait_ with messagePause, which
    // then delays the confirmation of the message that follows the win.
    if (wonWith_) EndLevel(true, *wonWith_);
    wait_ -= engine().time().deltaTime();
    if (PressMessage()) return;
    if (!level_) return;
    ControlsSetter* controls = engine().FindObjectOfType<ControlsSetter>();
    if (!controls || !controls->inputOn()) {
        // While input is off the countdown is held at movePause or more, so the pause runs from
        // the moment the pawns take input.
        wait_ = std::max(wait_, movePause);
        return;
    }
    if (level_->next >= level_->moves.size()) {
        level_->idle += engine().time().deltaTime();
        if (level_->idle > kStuckSeconds) {
            // What the board looks like helps to tell a rules fault from a scene fault.
            if (GameBrain* brain = engine().FindObjectOfType<GameBrain>();
                brain && brain->generator())
                engine::Log::Warning("autoplay: " + level_->name +
                                     " is not won after its moves:\n" +
                                     brain->generator()->ToString());
            EndLevel(false, kit && kit->numberOfSteps ? kit->numberOfSteps->value : 0);
        }
        return;
    }
    if (wait_ > 0) return;
    // The order must match the values of MoveToken, which index this array.
    const engine::Ref<GameEvent> requests[] = {kit->redForward, kit->redBackward, kit->blueForward,
                                               kit->blueBackward};
    if (const auto& request = requests[static_cast<int>(level_->moves[level_->next++])])
        request->Raise();
    wait_ = movePause;
}

}  // namespace tandem
