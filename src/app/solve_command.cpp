#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "app/commands.hpp"
#include "board/level_solver.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"

namespace tandem {
namespace {

// How often the progress line is redrawn on a terminal.
constexpr double kProgressSeconds = 0.25;

// A one-line progress display on stderr, redrawn in place a few times a second; only when
// stderr is a terminal, so logs and pipes stay clean.
class ProgressLine {
  public:
    ProgressLine() : shown_(isatty(STDERR_FILENO) == 1), started_(Clock::now()), last_(started_) {}
    ~ProgressLine() {
        if (drawn_) std::fprintf(stderr, "\r\033[K");
    }

    void Update(const SolveProgress& p) {
        if (!shown_) return;
        const auto now = Clock::now();
        if (std::chrono::duration<double>(now - last_).count() < kProgressSeconds) return;
        last_ = now;
        const double seconds = std::chrono::duration<double>(now - started_).count();
        const double rate = seconds > 0 ? static_cast<double>(p.statesStored) / seconds : 0;
        std::fprintf(stderr,
                     "\r\033[Ksolving: %.2f M states, %.2f M states/s, %d moves deep, a solution "
                     "needs at least %d",
                     static_cast<double>(p.statesStored) / 1e6, rate / 1e6, p.deepest, p.bound);
        std::fflush(stderr);
        drawn_ = true;
    }

  private:
    using Clock = std::chrono::steady_clock;
    bool shown_;
    bool drawn_ = false;
    Clock::time_point started_;
    Clock::time_point last_;
};

}  // namespace

// `tandem solve FILE.png`: prints "optimum N" and "moves ...", or "unsolvable"; gives up with a
// message and exit code 3 when the search reaches its state limit.
int RunSolve(const Options& options) {
    if (options.arguments.size() != 1) {
        std::fprintf(stderr,
                     "tandem solve: needs exactly one level image (tandem solve FILE.png)\n");
        return kExitBadInput;
    }
    CatalogueLoad cells = LoadCellCatalogue(ContentDir(options) + "/cells.json");
    if (!cells.catalogue) {
        PrintProblems(cells.error);
        return kExitBadInput;
    }
    const std::string& path = options.arguments.front();
    BoardLoad board = LoadLevelBoard(path, *cells.catalogue);
    if (!board.board) {
        PrintProblems(board.error);
        return kExitBadInput;
    }
    SolveResult solution;
    {
        ProgressLine progress;
        SolveLimits limits;
        limits.maxStates = options.maxStates.value_or(0);
        limits.onProgress = [&progress](const SolveProgress& p) { progress.Update(p); };
        solution = Solve(BoardStateOf(*board.board), limits);
    }
    if (solution.gaveUp) {
        std::fprintf(stderr,
                     "tandem solve: %s: gave up after %llu states (visited %llu) without a "
                     "verdict; raise --max-states (now %llu) to search further\n",
                     path.c_str(), static_cast<unsigned long long>(solution.statesStored),
                     static_cast<unsigned long long>(solution.statesVisited),
                     static_cast<unsigned long long>(solution.stateCap));
        return kExitGaveUp;
    }
    if (!solution.solved()) {
        std::printf("unsolvable\n");
        return kExitUnsolvable;
    }
    std::printf("optimum %d\nmoves", solution.optimum);
    for (MoveToken m : solution.moves) std::printf(" %s", TokenText(m));
    std::printf("\n");
    return kExitOk;
}

}  // namespace tandem
