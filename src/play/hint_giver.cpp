/*
 * Solves the position in play in slices and hands the result to onHint if it still applies. Ask
 * starts a HintSearch job, or sets waiting_ so that Update asks again once the pawns rest; the
 * finished job calls Answer. The position serial shows both whether a running search already
 * covers the board and whether an answer comes too late.
 */
#include "play/hint_giver.hpp"

#include <memory>
#include <utility>

#include "board/level_solver.hpp"
#include "engine/engine.hpp"
#include "play/game_brain.hpp"
#include "play/level_history.hpp"

namespace tandem {

// The search for one position, a slice at a time; its data is its own copy.
class HintSearch : public engine::Job {
  public:
    HintSearch(engine::Ref<HintGiver> giver, uint64_t serial, BoardState board,
               const SolveLimits& limits, uint64_t perSlice)
        : giver_(std::move(giver)),
          serial_(serial),
          board_(std::move(board)),
          run_(board_, limits),
          perSlice_(perSlice) {}

    bool Step() override { return run_.Advance(perSlice_); }
    void Finish() override {
        if (HintGiver* giver = giver_.get())
            giver->Answer(serial_, HintFrom(board_, run_.result()), board_);
    }

  private:
    engine::Ref<HintGiver> giver_;  // read only in Finish, on the game's thread
    uint64_t serial_;
    // Must stay declared before run_: members are built in this order, and run_ is built from
    // board_.
    BoardState board_;
    SolverRun run_;
    uint64_t perSlice_;
};

bool HintGiver::Ask() {
    LevelHistory* h = history.get();
    if (!h || (brain && brain->won())) return false;
    if (!h->steady()) {
        // The request is kept only if the history has started; otherwise Ask returns false.
        waiting_ = h->history().started();
        return waiting_;
    }
    waiting_ = false;
    if (searching() && askedFor_ == h->positionSerial()) return false;
    auto& jobs = engine().Get<engine::Jobs>();
    // A search still running here is for an earlier position.
    if (job_) jobs.Cancel(job_);
    askedFor_ = h->positionSerial();
    const BoardState& board = h->history().board();
    if (board.won()) return false;
    SolveLimits limits;
    limits.maxStates = maxStates;
    // The constructor takes the board by value, so the pawns may move while the search runs.
    job_ = jobs.Start(std::make_unique<HintSearch>(engine::Ref<HintGiver>(this), askedFor_, board,
                                                   limits, statesPerSlice));
    return true;
}

bool HintGiver::searching() const {
    if (!job_) return false;
    const auto* jobs = engine().Find<engine::Jobs>();
    return jobs && jobs->Running(job_);
}

void HintGiver::Update() {
    if (!waiting_) return;
    LevelHistory* h = history.get();
    if (!h || (brain && brain->won())) {
        waiting_ = false;
        return;
    }
    // Ask clears waiting_ once the pawns are steady, so one request is repeated once.
    if (h->steady()) Ask();
}

void HintGiver::OnDisable() {
    waiting_ = false;
    if (!job_) return;
    if (auto* jobs = engine().Find<engine::Jobs>()) jobs->Cancel(job_);
    job_ = 0;
}

void HintGiver::Answer(uint64_t serial, const LevelHint& hint, const BoardState& board) {
    // Cleared even when the answer is dropped, and before onHint, so a listener can ask again.
    job_ = 0;
    LevelHistory* h = history.get();
    // The pawns have moved on since: the answer is for a position no longer on the board.
    if (!h || h->positionSerial() != serial || (brain && brain->won())) return;
    onHint.Invoke(hint, board);
}

}  // namespace tandem
