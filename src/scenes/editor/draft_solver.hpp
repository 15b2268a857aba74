#pragma once

#include <cstdint>

#include "board/board_state.hpp"
#include "engine/component.hpp"
#include "engine/jobs.hpp"
#include "engine/response.hpp"

namespace tandem {

// What the solver says of the drawing on the board.
enum class DraftVerdict {
    NotPlayable,  // pawns or goals missing: nothing to solve
    Searching,    // a search is under way
    Optimum,      // solved: optimum() moves
    CannotWin,    // every reachable position was seen, none wins
    TooBig,       // the search gave up at its limit
};

// Solves the editor's drawing in the background (engine::Jobs: a worker thread on the desktop,
// slices of the frames in the browser), so that the editor shows a live verdict while the
// player paints. A new drawing drops the search of the last one.
class DraftSolver : public engine::Component {
  public:
    // Most states one search may store: 48 to 64 bytes each, about 30 MiB at the most, which a
    // phone's browser can spare.
    uint64_t maxStates = 500'000;
    // States expanded in one slice of the search.
    uint64_t statesPerSlice = 4'000;
    // Told whenever the verdict changes.
    engine::Response<> onVerdict;

    // Solves `board`, the drawing at `revision`, dropping any search under way.
    void Solve(const BoardState& board, uint64_t revision);
    // Nothing to solve: the drawing at `revision` is not a level yet.
    void NotPlayable(uint64_t revision);

    DraftVerdict verdict() const { return verdict_; }
    int optimum() const { return optimum_; }
    // The revision of the drawing the verdict is for.
    uint64_t revision() const { return revision_; }

  protected:
    void OnDisable() override;

  private:
    friend class DraftSearch;
    void Answer(uint64_t revision, DraftVerdict verdict, int optimum);
    void Cancel();

    engine::JobId job_ = 0;
    DraftVerdict verdict_ = DraftVerdict::NotPlayable;
    int optimum_ = -1;
    uint64_t revision_ = 0;
};

}  // namespace tandem
