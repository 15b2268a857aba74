// How fast the level solver searches: states visited per second on every sample level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"
#include "content/level_solver.hpp"

namespace {

const std::string kContent = std::string(TANDEM_SOURCE_DIR) + "/content";

void BM_SolveSample(benchmark::State& state, const std::string& path) {
    auto cells = tandem::LoadCellCatalogue(kContent + "/cells.json");
    auto board = tandem::LoadLevelBoard(path, *cells.catalogue);
    if (!board.board) {
        state.SkipWithError(board.error.c_str());
        return;
    }
    uint64_t states = 0;
    size_t optimum = 0;
    for (auto _ : state) {
        tandem::Solution s = tandem::SolveLevel(*board.board);
        states += s.statesVisited;
        optimum = s.moves.size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["states_per_second"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    state.counters["optimum"] = static_cast<double>(optimum);
}

int RegisterSamples() {
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/levels/samples")) {
        if (entry.path().extension() != ".png") continue;
        std::string path = entry.path().string();
        benchmark::RegisterBenchmark(("Solve/" + entry.path().stem().string()).c_str(),
                                     [path](benchmark::State& s) { BM_SolveSample(s, path); });
    }
    return 0;
}

const int kRegistered = RegisterSamples();

}  // namespace
