// What one move costs in a played scene: the real board, cells, pawns and level flow, headless,
// each move run until everything has settled (ReplayLevel). The cost of a move must not grow
// with the board: cells with nothing to do in a frame cost nothing in it.
//
// Goal: us_per_move on 64 x 64 within 2 x of 8 x 8.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "backend/headless/headless_text_shaper.hpp"
#include "board/move_notation.hpp"
#include "content/board_content.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "harness/level_replay.hpp"

namespace {

using tandem::MoveToken;

const std::string kContent = std::string(TANDEM_SOURCE_DIR) + "/content";
constexpr int kMoves = 48;

// A board of plain ground (or of fragile ground), the pawns a bond apart in the middle.
tandem::LevelImage OpenBoard(int side, bool fragile = false) {
    const engine::Color fill = fragile ? engine::Color{176 / 255.0f, 176 / 255.0f, 176 / 255.0f, 1}
                                       : engine::Color::White();
    std::vector<engine::Color> pixels(static_cast<size_t>(side * side), fill);
    const int mid = side / 2;
    pixels[static_cast<size_t>(mid * side + mid)] = {1, 0, 0, 1};
    pixels[static_cast<size_t>((mid - 2) * side + mid)] = {0, 0, 1, 1};
    return tandem::LevelImage(side, side, std::move(pixels));
}

// Seconds a replay of `moves` takes, board building included.
double ReplayTime(const tandem::LevelImage& level, const std::vector<MoveToken>& moves) {
    engine::Engine e;
    e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
    tandem::BoardContentLoad content = tandem::LoadBoardContent(e, kContent);
    const auto start = std::chrono::steady_clock::now();
    tandem::ReplayResult r =
        tandem::ReplayLevel(e, *content.content, level, tandem::AsReplayMoves(moves));
    benchmark::DoNotOptimize(r);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReplayPerMove(benchmark::State& state) {
    engine::LogCapture quiet;
    const tandem::LevelImage level =
        OpenBoard(static_cast<int>(state.range(0)), state.range(1) != 0);
    // Red walks its ring forward four times: every move is accepted on plain ground (on fragile
    // ground the first lap breaks the ring and later moves are refused). Enough
    // moves that the two runs' difference is the moves' cost and not noise.
    const std::vector<MoveToken> moves(kMoves, MoveToken::RedForward);
    double perMove = 0;
    for (auto _ : state) {
        const double none = ReplayTime(level, {});
        const double some = ReplayTime(level, moves);
        perMove = (some - none) / kMoves;
        state.SetIterationTime(some);
    }
    state.counters["us_per_move"] = perMove * 1e6;
}
// Arguments: the board's side, and 1 for fragile ground (every cell a trigger) instead of plain.
BENCHMARK(BM_ReplayPerMove)
    ->Args({8, 0})
    ->Args({64, 0})
    ->Args({8, 1})
    ->Args({64, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
