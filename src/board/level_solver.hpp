#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/board_state.hpp"
#include "board/move_notation.hpp"

namespace tandem {

// The level solver: the true shortest winning move list of a board, under the same rules the
// scene plays by (board/move_rules.hpp, board/board_state.hpp).
//
//   BoardState board = BoardState::FromCells(rows, columns, ids, roles);  // or BoardStateOf()
//   SolveResult r = Solve(board);                 // default limits: fits in kDefaultSolveBytes
//   if (r.solved()) use(r.optimum, r.moves);      // r.moves replays with ApplyAll()
//   else if (r.gaveUp) ...                        // the state cap was reached: no verdict
//   else ...                                      // unsolvable: every reachable state was seen
//
// How: A* over packed states (both pawns' cells, the doors' bit, one bit per fragile cell). The
// lower bound is the exact distance to a win on a relaxed board where every door a switch could
// open is open and every fragile cell is intact, per placement of the pair
// (board/pair_distance_table.hpp), worked out backwards from the goals only as far as the
// search asks; every real move is also a relaxed one, so the bound never overestimates and the
// first winning state taken from the open list is a shortest one. A board whose goals no
// placement can reach is unsolvable without a search. States live in a flat hash table;
// expanding one costs the same on any board size. The search is bounded by a state cap that
// keeps its memory within a budget, and may be told to look no further than a length.

// The memory the default cap keeps a search within.
inline constexpr size_t kDefaultSolveBytes = size_t{512} << 20;

struct SolveProgress {
    uint64_t statesVisited = 0;  // states expanded so far
    uint64_t statesStored = 0;   // states seen (the cap counts these)
    int bound = 0;               // every solution is at least this long
    int deepest = 0;             // the longest move list tried so far
};

struct SolveLimits {
    // Most states to store; 0 picks the largest count that fits in `maxBytes`.
    uint64_t maxStates = 0;
    size_t maxBytes = kDefaultSolveBytes;
    // Also count the distinct shortest solutions (costs a second pass over the states seen).
    bool countShortest = false;
    // Look only for solutions of at most this many moves (-1: any length). A board whose
    // shortest solution is longer, or that has none, then ends with overMaxOptimum set (no
    // verdict); a board solved within it gets the same answer as without the limit, sooner.
    int maxOptimum = -1;
    // Called now and then (every few thousand states) while the search runs.
    std::function<void(const SolveProgress&)> onProgress;
};

struct SolveResult {
    int optimum = -1;                // length of a shortest solution; -1 when none was found
    std::vector<MoveToken> moves;    // one shortest solution
    uint64_t shortestSolutions = 0;  // how many distinct shortest move lists (countShortest only)
    uint64_t statesVisited = 0;      // states expanded
    uint64_t statesStored = 0;       // states seen
    uint64_t stateCap = 0;           // the cap this search ran with
    bool gaveUp = false;             // the cap was reached before a verdict
    bool overMaxOptimum = false;     // no solution within maxOptimum moves; no verdict
    size_t bytesPerState = 0;  // budgeted memory per stored state (key, record, hash, open list)
    size_t bytesInUse = 0;     // memory the search held at its end

    bool solved() const { return optimum >= 0; }
    bool unsolvable() const { return !solved() && !gaveUp && !overMaxOptimum; }
};

// The bytes one stored state of `board` costs the solver, and the default cap for a budget.
size_t SolverBytesPerState(const BoardState& board);
uint64_t DefaultStateCap(const BoardState& board, size_t maxBytes = kDefaultSolveBytes);

class PairDistanceTable;
struct RelaxedBoard;

// The lower-bound tables of recent searches, for searches of boards that share them: boards that
// differ only in what the relaxed board does not see (fragile ground made whole ground, the
// pawns elsewhere on the same ground) or the same board searched again (the count of shortest
// solutions) reuse the table, and go on filling it in where the last search left it. Keeps the
// last `keep` tables.
class SolverCache {
  public:
    explicit SolverCache(size_t keep = 4);
    ~SolverCache();
    SolverCache(const SolverCache&) = delete;
    SolverCache& operator=(const SolverCache&) = delete;

    size_t tables() const { return tables_.size(); }
    // The table of `relaxed`: a kept one or a new one.
    std::shared_ptr<PairDistanceTable> TableFor(RelaxedBoard relaxed);

  private:
    size_t keep_;
    std::vector<std::shared_ptr<PairDistanceTable>> tables_;
};

SolveResult Solve(const BoardState& board, const SolveLimits& limits = {},
                  SolverCache* cache = nullptr);

class SolverSearch;

// The same search in slices, for work that must not hold anything up for long (a hint that
// runs beside the game):
//   SolverRun run(board, limits);
//   while (!run.Advance(20'000)) {}   // each call expands at most that many states
//   use(run.result());                // the same result Solve gives
// Each Advance does a bounded amount of work; the first sets the search up. The memory is
// given back as soon as the verdict is in.
class SolverRun {
  public:
    explicit SolverRun(const BoardState& board, SolveLimits limits = {});
    ~SolverRun();
    SolverRun(SolverRun&&) noexcept;
    SolverRun& operator=(SolverRun&&) noexcept;

    // Expands up to `expansions` more states; true once the verdict is in.
    bool Advance(uint64_t expansions);
    bool done() const { return done_; }
    // The result, once done.
    const SolveResult& result() const { return result_; }

  private:
    std::unique_ptr<BoardState> board_;  // until the search is set up
    SolveLimits limits_;
    std::unique_ptr<SolverSearch> search_;
    SolveResult result_;
    bool done_ = false;
};

}  // namespace tandem
