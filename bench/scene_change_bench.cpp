// Changing scenes menu -> play -> menu headless on the shipped content: the time from asking for
// the new scene to the end of its first frame (the old scene's teardown, the new one's build and
// its first frame). Goal: under 50 ms on the development machine.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <memory>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/storage/memory_store.hpp"
#include "scenes/game_start.hpp"

namespace {

struct Game {
    engine::Engine e;
    tandem::GameContent content;

    Game() {
        e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
        e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        e.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
        auto load = tandem::LoadGameContent(e, std::string(TANDEM_SOURCE_DIR) + "/content");
        content = std::move(*load.content);
        tandem::StartGame(e, content, tandem::PlaySceneOptions{});
        for (int i = 0; i < 120; ++i) e.Frame(1.0f / 60);
    }
    // Seconds from asking for `scene` to the end of its first frame.
    double Change(int scene) {
        auto start = std::chrono::steady_clock::now();
        e.scenes().Load(scene);
        e.Frame(1.0f / 60);  // the old scene goes and the new one is built at the frame's end
        e.Frame(1.0f / 60);  // the new scene's first frame
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void BM_SceneChange(benchmark::State& state, int to) {
    Game game;
    if (to == 0) game.Change(1);
    for (auto _ : state) {
        state.SetIterationTime(game.Change(to));
        state.PauseTiming();
        game.Change(to == 0 ? 1 : 0);  // back, untimed
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_SceneChange, MenuToPlay, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_SceneChange, PlayToMenu, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
