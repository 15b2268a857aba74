// One frame of the home screen, headless on the shipped content, once the splash is over and
// nothing is touched: every Update and LateUpdate of the menu (button tints, fitted labels, the
// canvas walk) and the picture a window would draw, which the headless renderer works out as
// the OpenGL one does, without pixels. The frame cost of a menu left open.
//
// For instructions rather than time: valgrind --tool=callgrind on this program with
// --benchmark_filter=MenuIdleFrame/frames:N/ for N = 300 and 600; the difference over the
// difference of N is one frame's count, the start-up cancelled.
#include <benchmark/benchmark.h>

#include <memory>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_renderer.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/memory_store.hpp"
#include "scenes/game_start.hpp"

namespace {

// Frames until the splash has gone and the home screen stands still.
constexpr int kSettleFrames = 600;

struct Menu {
    engine::Engine e;
    tandem::GameContent content;

    Menu() {
        e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
        e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        e.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
        e.Install<engine::Renderer>(std::make_unique<engine::HeadlessRenderer>(e));
        auto load = tandem::LoadGameContent(e, std::string(TANDEM_SOURCE_DIR) + "/content");
        content = std::move(*load.content);
        tandem::StartGame(e, content, tandem::PlaySceneOptions{});
        for (int i = 0; i < kSettleFrames; ++i) e.Frame(1.0f / 60);
    }
};

void BM_MenuIdleFrame(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) menu.e.Frame(1.0f / 60);
    state.counters["objects"] = static_cast<double>(menu.e.objectCount());
}

}  // namespace

BENCHMARK(BM_MenuIdleFrame)->Unit(benchmark::kMicrosecond);
// Fixed frame counts, for an instruction count under callgrind (see the top).
BENCHMARK(BM_MenuIdleFrame)->Name("MenuIdleFrame/frames:300")->Iterations(300);
BENCHMARK(BM_MenuIdleFrame)->Name("MenuIdleFrame/frames:600")->Iterations(600);
