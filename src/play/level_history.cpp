#include "play/level_history.hpp"

#include <functional>

#include "board/board_position_on_scene.hpp"
#include "board/grid_generator.hpp"
#include "board/grid_manager.hpp"
#include "core/game_event.hpp"
#include "core/int_value.hpp"
#include "engine/log.hpp"
#include "play/game_brain.hpp"
#include "play/player_object.hpp"

namespace tandem {
namespace {

// Frames a position may take to settle before the board is taken as it is (a cell animation
// that never ends must not leave input off for good).
constexpr int kMostSettlingFrames = 600;

bool SameBoard(const BoardState& a, const BoardState& b) {
    return a.grid == b.grid && a.red == b.red && a.blue == b.blue && a.doorsOpen == b.doorsOpen;
}

}  // namespace

GridGenerator* LevelHistory::Board() const {
    return brain ? brain->generator() : nullptr;
}

bool LevelHistory::Won() const {
    return brain && brain->won();
}

bool LevelHistory::Settled() const {
    const GridGenerator* board = Board();
    return (!player || !player->placing()) && (!board || !CellsComingIn(*board));
}

void LevelHistory::OnDisable() {
    // Routines end with their object.
    waitRoutine_ = 0;
    restoreRoutine_ = 0;
    restoring_ = false;
}

void LevelHistory::BoardBuilt() {
    ++serial_;
    ready_ = false;
    waiting_.clear();
    if (rebuildAfterRestart_) {
        rebuildAfterRestart_ = false;
        return;
    }
    if (GridGenerator* board = Board()) history_.Start(board->builtState());
}

void LevelHistory::MoveCompleted() {
    if (!history_.started()) return;
    ++serial_;
    // A move pressed after an undo or redo waits until they are done: it is dropped.
    if (!waiting_.empty() && player) player->ClearPendingMove();
    GridGenerator* board = Board();
    GridManager* manager = board ? board->gridManager.get() : nullptr;
    if (!manager) return;
    // The move the pawns made is the one of the four whose result is the board now.
    for (MoveToken move : kAllMoves) {
        BoardState tried = history_.board();
        if (!Apply(tried, move).moved() || tried.grid != manager->grid) continue;
        history_.Play(move);
        return;
    }
    engine::Log::Warning(gameObject().name +
                         ": a step the rules do not know; the undo line starts again here");
    BoardState now = history_.board();
    now.grid = manager->grid;
    now.red = manager->FindIndexInGrid(kRedId);
    now.blue = manager->FindIndexInGrid(kBlueId);
    history_.Start(now);
}

void LevelHistory::PawnsReady() {
    ready_ = true;
    if (!waiting_.empty()) TakeWaitingSoon();
}

void LevelHistory::Restarted() {
    // A restart of a won level (in its victory pause) is no step of its history.
    if (!history_.started() || Won()) return;
    waiting_.clear();
    if (restoreRoutine_) StopRoutine(restoreRoutine_);
    restoreRoutine_ = 0;
    restoring_ = false;
    rebuildAfterRestart_ = true;
    ++serial_;
    const PlayPosition& now = history_.current();
    if (now.steps == 0 && SameBoard(now.board, history_.start())) return;
    history_.Restart();
}

bool LevelHistory::Undo() {
    return Ask(Request::Undo);
}

bool LevelHistory::Redo() {
    return Ask(Request::Redo);
}

bool LevelHistory::Possible(Request request, size_t alreadyWaiting) const {
    // Where the line stands once the move under way (it adds a position and ends every redo)
    // and the requests already waiting are done.
    long back = static_cast<long>(history_.undoable());
    long forward = static_cast<long>(history_.redoable());
    if (player && player->moving()) {
        ++back;
        forward = 0;
    }
    for (size_t i = 0; i < alreadyWaiting; ++i) {
        const long step = waiting_[i] == Request::Undo ? -1 : 1;
        back += step;
        forward -= step;
    }
    return request == Request::Undo ? back > 0 : forward > 0;
}

bool LevelHistory::Ask(Request request) {
    if (!history_.started() || Won()) return false;
    if (static_cast<int>(waiting_.size()) >= maxWaiting) return false;
    if (!Possible(request, waiting_.size())) return false;
    // Never two moves at once: what was pressed before is dropped, the request comes first.
    if (player) player->ClearPendingMove();
    waiting_.push_back(request);
    if (ready_ && !restoring_) TakeNext();
    return true;
}

void LevelHistory::TakeWaitingSoon() {
    if (waitRoutine_) return;
    waitRoutine_ = StartRoutine(TakeWaitingAtEndOfFrame());
}

engine::Routine LevelHistory::TakeWaitingAtEndOfFrame() {
    // Once everything that heard the pawns become ready (the step count, the win check) is done.
    co_await engine::Wait::EndOfFrame();
    waitRoutine_ = 0;
    TakeNext();
}

void LevelHistory::TakeNext() {
    while (ready_ && !restoring_ && !waiting_.empty()) {
        if (Won()) {
            waiting_.clear();
            return;
        }
        const Request request = waiting_.front();
        waiting_.pop_front();
        if (request == Request::Undo ? history_.Undo() : history_.Redo()) {
            ++serial_;
            restoreRoutine_ = StartRoutine(PutBoardInPosition());
            return;
        }
    }
}

engine::Routine LevelHistory::PutBoardInPosition() {
    restoring_ = true;
    RaiseIfSet(flowBusy);
    RaiseIfSet(clearPredictions);
    if (GameBrain* b = brain.get()) b->CancelGuideCells();
    const PlayPosition position = history_.current();
    if (IntValue* steps = numberOfSteps.get()) steps->value = position.steps;
    stepsChanged.Invoke();
    engine::Ref<GridGenerator> board(Board());
    if (board) PutCellsInPosition(*board, position.board);
    if (player) player->PlacePawns(position.board.red, position.board.blue);
    // The wait holds only plain pointers: a capture with a destructor inside an awaited
    // expression is a temporary this compiler's coroutines mishandle. The routine ends with
    // this component, so `this` outlives the wait.
    int frames = 0;
    int* waited = &frames;
    std::function<bool()> settled = [this, waited] {
        return ++*waited > kMostSettlingFrames || Settled();
    };
    co_await engine::Wait::Until(settled);
    board = Board();
    if (player) player->FinishPlacing();
    if (board) ShowOccupants(*board, position.board);
    if (GameBrain* b = brain.get()) {
        b->RedOnRed(position.board.redOnGoal());
        b->BlueOnBlue(position.board.blueOnGoal());
    }
    restoring_ = false;
    restoreRoutine_ = 0;
    // Input on and the guide cells shown; a redo onto the goals wins with the count shown.
    RaiseIfSet(playerReady);
    if (GameBrain* b = brain.get()) b->CheckWinState();
}

}  // namespace tandem
