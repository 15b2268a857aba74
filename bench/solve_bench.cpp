// How fast and how lean the level solver is: time, states, bytes per state and the memory the
// states took, on the sample levels and on boards that exhaust a plain breadth-first search
// (fragile ground everywhere, a 64 x 64 open field, a 16 x 16 mix of fragile cells, walls and
// doors, and an unsolvable fragile board that must end at the state cap).
// bytes_per_state is what the default cap budgets per state; MiB is what the search held.
//
// Goals: fragile 12 x 12 under 0.5 s and 64 MiB; open 64 x 64 under 50 ms; the mixed 16 x 16
// board and the unsolvable one solved or given up within 10 s and 512 MiB.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "board/board_state.hpp"
#include "board/level_solver.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"

namespace {

using tandem::BoardState;
using tandem::CellRole;

const std::string kContent = std::string(TANDEM_SOURCE_DIR) + "/content";

// A square board of one kind of cell, the pawns in the top-left corner, the goals in the
// bottom-right one, a bond apart.
struct Drawn {
    int side;
    std::vector<CellRole> roles;
    CellRole& at(int x, int y) { return roles[static_cast<size_t>(x * side + y)]; }
    BoardState Board() const {
        std::vector<int> ids;
        for (CellRole r : roles) {
            switch (r) {
                case CellRole::Hole:
                    ids.push_back(0);
                    break;
                case CellRole::Wall:
                    ids.push_back(4);
                    break;
                case CellRole::Door:
                    ids.push_back(5);
                    break;
                case CellRole::RedPawn:
                    ids.push_back(8);
                    break;
                case CellRole::BluePawn:
                    ids.push_back(9);
                    break;
                default:
                    ids.push_back(1);
            }
        }
        return BoardState::FromCells(side, side, ids, roles);
    }
};

Drawn Corners(int side, CellRole fill) {
    Drawn d{side, std::vector<CellRole>(static_cast<size_t>(side * side), fill)};
    d.at(0, 0) = CellRole::RedPawn;
    d.at(2, 0) = CellRole::BluePawn;
    d.at(side - 1, side - 1) = CellRole::BlueGoal;
    d.at(side - 3, side - 1) = CellRole::RedGoal;
    return d;
}

// 16 x 16: 30 % fragile cells, a few walls, four doors and a switch, seeded.
Drawn Mixed() {
    Drawn d = Corners(16, CellRole::Ground);
    std::mt19937 random(16);
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            if (d.at(x, y) != CellRole::Ground) continue;
            const unsigned r = random() % 100;
            if (r < 30)
                d.at(x, y) = CellRole::Fragile;
            else if (r < 32)
                d.at(x, y) = CellRole::Wall;
        }
    }
    for (auto [x, y] : {std::pair{5, 7}, {8, 3}, {11, 12}, {13, 6}}) d.at(x, y) = CellRole::Door;
    d.at(7, 9) = CellRole::Switch;
    return d;
}

// 12 x 12: a field of fragile ground, then a column of holes with one fragile gap, then the
// goals on plain ground. The first pawn through breaks the gap, so it cannot be won, but only
// a search of the whole field (far beyond the state cap) shows it.
Drawn Gap() {
    Drawn d = Corners(12, CellRole::Fragile);
    for (int x = 0; x < 12; ++x) {
        d.at(x, 8) = x == 6 ? CellRole::Fragile : CellRole::Hole;
        for (int y = 9; y < 12; ++y) d.at(x, y) = CellRole::Ground;
    }
    d.at(5, 11) = CellRole::RedGoal;
    d.at(7, 11) = CellRole::BlueGoal;
    return d;
}

void Run(benchmark::State& state, const BoardState& board) {
    tandem::SolveResult s;
    for (auto _ : state) {
        s = tandem::Solve(board);
        benchmark::DoNotOptimize(s);
    }
    state.counters["optimum"] = s.optimum;
    state.counters["gave_up"] = s.gaveUp ? 1 : 0;
    state.counters["states"] = static_cast<double>(s.statesStored);
    state.counters["bytes_per_state"] = static_cast<double>(s.bytesPerState);
    state.counters["MiB"] = static_cast<double>(s.bytesInUse) / static_cast<double>(1 << 20);
    state.counters["states_per_second"] = benchmark::Counter(
        static_cast<double>(s.statesVisited) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

void BM_SolveSample(benchmark::State& state, const std::string& path) {
    auto cells = tandem::LoadCellCatalogue(kContent + "/cells.json");
    auto board = tandem::LoadLevelBoard(path, *cells.catalogue);
    if (!board.board) {
        state.SkipWithError(board.error.c_str());
        return;
    }
    Run(state, tandem::BoardStateOf(*board.board));
}

int RegisterBoards() {
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/levels/samples")) {
        if (entry.path().extension() != ".png") continue;
        std::string path = entry.path().string();
        benchmark::RegisterBenchmark(("Solve/" + entry.path().stem().string()).c_str(),
                                     [path](benchmark::State& s) { BM_SolveSample(s, path); });
    }
    struct Named {
        const char* name;
        Drawn drawn;
    };
    for (const Named& n :
         {Named{"Solve/fragile_10x10", Corners(10, CellRole::Fragile)},
          Named{"Solve/fragile_12x12", Corners(12, CellRole::Fragile)},
          Named{"Solve/open_64x64", Corners(64, CellRole::Ground)},
          Named{"Solve/mixed_16x16", Mixed()}, Named{"Solve/fragile_gap_12x12", Gap()}}) {
        const BoardState board = n.drawn.Board();
        benchmark::RegisterBenchmark(n.name, [board](benchmark::State& s) {
            Run(s, board);
        })->Unit(benchmark::kMillisecond);
    }
    return 0;
}

const int kRegistered = RegisterBoards();

}  // namespace
