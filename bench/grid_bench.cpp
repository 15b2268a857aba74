#include <benchmark/benchmark.h>

#include "board/grid_manager.hpp"
#include "engine/engine.hpp"

namespace {

using tandem::Grid;
using tandem::GridManager;

// An open 32 x 32 board of ground with red two rows above blue in the middle. The scans of
// FindIndexInGrid dominate, so the pawns sit mid-board, as on a typical level.
GridManager& MakeBoard(engine::Engine& engine) {
    auto& gm = engine.CreateObject("Grid").AddComponent<GridManager>();
    gm.grid = Grid(32, 32, GridManager::kGround);
    gm.grid.at(14, 16) = GridManager::kRed;
    gm.grid.at(16, 16) = GridManager::kBlue;
    return gm;
}

// A forward move then a backward move: two calls per iteration, the board unchanged after each.
void BM_MoveBoxOnGrid(benchmark::State& state) {
    engine::Engine engine;
    GridManager& gm = MakeBoard(engine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(gm.MoveBoxOnGrid(true, GridManager::kRed, GridManager::kBlue));
        benchmark::DoNotOptimize(gm.MoveBoxOnGrid(false, GridManager::kRed, GridManager::kBlue));
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * 2),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoveBoxOnGrid);

void BM_PredictBoxOnGrid(benchmark::State& state) {
    engine::Engine engine;
    GridManager& gm = MakeBoard(engine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(gm.PredictBoxOnGrid(true, GridManager::kRed, GridManager::kBlue));
        benchmark::DoNotOptimize(gm.PredictBoxOnGrid(false, GridManager::kBlue, GridManager::kRed));
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * 2),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PredictBoxOnGrid);

}  // namespace
