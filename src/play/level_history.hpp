#pragma once

#include <deque>

#include "board/play_history.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"
#include "engine/routine.hpp"

namespace tandem {

class GameBrain;
class GameEvent;
class GridGenerator;
class IntValue;
class PlayerObject;

// Undo and redo in the level in play. Keeps the level's positions (board/play_history.hpp):
// every completed move and every restart adds one; Undo goes one back, Redo forward again until
// a new move is made. Going to a position puts the whole board there: the cells (fragile
// ground comes back or breaks, doors close or open, the switches follow), the pawns (they glide
// to their cells), the goals and the counter, which shows the length of the path now on the
// board. A redo that reaches the goals wins, with the steps on the counter.
//
// One thing at a time: a request made while a move, a refusal's shake, a board's build or an
// earlier request is under way waits for it to end, and drops any move pressed meanwhile; input
// is off while the board is put back and on again afterwards. Nothing is undone once the level
// is won.
//
// The scene's wiring calls the entry points below from the pawns' and the level flow's events.
class LevelHistory : public engine::Component {
  public:
    engine::Ref<GameBrain> brain;
    engine::Ref<PlayerObject> player;
    engine::Ref<IntValue> numberOfSteps;
    // Raised when the board starts being put back (input off, no move pending) ...
    engine::Ref<GameEvent> flowBusy;
    // ... and when it is done (input on, guide cells shown).
    engine::Ref<GameEvent> playerReady;
    engine::Ref<GameEvent> clearPredictions;
    // The counter changed without a step: the heads-up display shows it again.
    engine::Response<> stepsChanged;
    // Requests that may wait at once; more are dropped.
    int maxWaiting = 8;

    // A board was built (levelReady): a new level, or the same one again after a restart.
    void BoardBuilt();
    // A move ended (playerStep): it is the position now.
    void MoveCompleted();
    // The pawns are busy (playerBusy, flowBusy) or ready (playerReady, playerStep).
    void PawnsBusy() { ready_ = false; }
    void PawnsReady();
    // The level flow restarts the level: one more position, the start, that can be undone.
    void Restarted();

    // Asks for one step back or forward; false when refused now (nothing to undo or redo, the
    // level won, too many waiting). Taken or waiting: true.
    bool Undo();
    bool Redo();

    const PlayHistory& history() const { return history_; }
    // Putting the board into a position, or a request waiting to.
    bool busy() const { return restoring_ || !waiting_.empty(); }
    // The pawns rest and the board is the position now: nothing moves or waits.
    bool steady() const { return ready_ && !busy() && history_.started(); }
    // Changes whenever the position now does (a move, an undo, a redo, a restart, a new board).
    uint64_t positionSerial() const { return serial_; }

  protected:
    void OnDisable() override;

  private:
    enum class Request { Undo, Redo };
    bool Ask(Request request);
    // Requests that can no longer be taken (the undo line ends, the level is won) go.
    bool Possible(Request request, size_t alreadyWaiting) const;
    void TakeWaitingSoon();
    engine::Routine TakeWaitingAtEndOfFrame();
    void TakeNext();
    engine::Routine PutBoardInPosition();
    GridGenerator* Board() const;
    bool Won() const;
    // The pawns and the cells put back are at rest.
    bool Settled() const;

    PlayHistory history_;
    std::deque<Request> waiting_;
    bool ready_ = false;
    bool restoring_ = false;
    // A restart's board is the same level again: its build starts no new history.
    bool rebuildAfterRestart_ = false;
    uint64_t serial_ = 0;
    engine::RoutineId waitRoutine_ = 0;
    engine::RoutineId restoreRoutine_ = 0;
};

}  // namespace tandem
