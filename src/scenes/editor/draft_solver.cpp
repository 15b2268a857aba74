/*
 * Runs one solver search at a time as a background job and turns its result into a verdict. Solve
 * drops the running job, records the revision and starts a DraftSearch with its own SolverRun.
 * When that job finishes, it hands the result to Answer, which publishes it only if the revision
 * still matches. The verdict, optimum and revision are written before onVerdict fires, so a
 * listener reads values that belong together.
 */
#include "scenes/editor/draft_solver.hpp"

#include <memory>
#include <utility>

#include "board/level_solver.hpp"
#include "engine/engine.hpp"

namespace tandem {

// The search of one drawing, a slice at a time, on its own copy of the board.
class DraftSearch : public engine::Job {
  public:
    DraftSearch(engine::Ref<DraftSolver> solver, uint64_t revision, const BoardState& board,
                const SolveLimits& limits, uint64_t perSlice)
        : solver_(std::move(solver)),
          revision_(revision),
          run_(board, limits),
          perSlice_(perSlice) {}

    bool Step() override { return run_.Advance(perSlice_); }
    void Finish() override {
        DraftSolver* solver = solver_.get();
        if (!solver) return;
        const SolveResult& r = run_.result();
        // A run that ended neither solved nor unsolvable proved nothing, so it falls through to
        // TooBig.
        const DraftVerdict verdict = r.solved()       ? DraftVerdict::Optimum
                                     : r.unsolvable() ? DraftVerdict::CannotWin
                                                      : DraftVerdict::TooBig;
        solver->Answer(revision_, verdict, r.optimum);
    }

  private:
    engine::Ref<DraftSolver> solver_;  // read only in Finish, on the game's thread
    uint64_t revision_;
    SolverRun run_;
    uint64_t perSlice_;
};

void DraftSolver::Solve(const BoardState& board, uint64_t revision) {
    Cancel();
    revision_ = revision;
    verdict_ = DraftVerdict::Searching;
    optimum_ = -1;
    SolveLimits limits;
    limits.maxStates = maxStates;
    job_ = engine().Get<engine::Jobs>().Start(std::make_unique<DraftSearch>(
        engine::Ref<DraftSolver>(this), revision, board, limits, statesPerSlice));
    // Fires after job_ is set, so a listener that calls Solve again from here cancels the job just
    // started.
    onVerdict.Invoke();
}

void DraftSolver::NotPlayable(uint64_t revision) {
    Cancel();
    revision_ = revision;
    verdict_ = DraftVerdict::NotPlayable;
    optimum_ = -1;
    onVerdict.Invoke();
}

void DraftSolver::OnDisable() {
    Cancel();
}

void DraftSolver::Cancel() {
    if (!job_) return;
    // Find may give null, in which case there is no job queue to tell and only the id is
    // forgotten.
    if (auto* jobs = engine().Find<engine::Jobs>()) jobs->Cancel(job_);
    job_ = 0;
}

void DraftSolver::Answer(uint64_t revision, DraftVerdict verdict, int optimum) {
    job_ = 0;
    // An answer for a drawing painted over since counts for nothing.
    if (revision != revision_) return;
    verdict_ = verdict;
    optimum_ = optimum;
    onVerdict.Invoke();
}

}  // namespace tandem
