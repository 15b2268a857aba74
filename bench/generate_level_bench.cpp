// Building a 32 x 32 board from its picture: every cell object from its pool, with its
// coming-in animation started. Reports the clones the second build of the same picture had to
// create (it must reuse every object, so 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "board/animate_grid_cell.hpp"
#include "board/animation_set.hpp"
#include "board/animation_variance.hpp"
#include "board/grid_cell_type.hpp"
#include "board/grid_cells.hpp"
#include "board/grid_generator.hpp"
#include "board/grid_manager.hpp"
#include "board/pop_animation.hpp"
#include "board/scene_object_pool.hpp"
#include "core/asset_holder.hpp"
#include "engine/engine.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {

using engine::Color;

constexpr int kSide = 32;
// These constants both paint the picture and key the cell types in Scene, so a pixel and the type
// meant for it always hold the same colour.
constexpr Color kWall{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// A board of ground with a wall every seventh cell, a hole every eleventh and the two pawns.
tandem::LevelImage Picture() {
    std::vector<Color> pixels(kSide * kSide, Color::White());
    for (int i = 0; i < kSide * kSide; ++i) {
        if (i % 7 == 3) pixels[i] = kWall;
        // Runs after the wall test, so a hole wins where both match: cell 38 gives 38 % 7 = 3 and
        // 38 % 11 = 5 and ends up black. That leaves 133 walls and 93 holes among the 1024 cells.
        if (i % 11 == 5) pixels[i] = Color::Black();
    }
    // Cells 0 and 2 match neither pattern, so the pawns replace plain ground and leave the wall
    // and hole counts alone.
    pixels[0] = kRed;
    pixels[2] = kBlue;
    return tandem::LevelImage(kSide, kSide, std::move(pixels));
}

// A complete board set-up built in code, without content files. The engine is declared before the
// runner because the runner is built from it and must be destroyed first.
struct Scene {
    engine::Engine engine;
    engine::HeadlessRunner runner{engine, 1.0f / 64.0f};
    tandem::GridGenerator* generator = nullptr;
    tandem::LevelImage picture = Picture();

    Scene() {
        auto& assets = engine.assets();
        auto& variance = assets.Create<tandem::AnimationVariance>("variance");
        auto& popIn = assets.Create<tandem::PopAnimation>("pop in");
        auto& popOut = assets.Create<tandem::PopAnimation>("pop out");
        popIn.animationVariance = popOut.animationVariance = &variance;
        popOut.reverseAnimation = true;
        auto& set = assets.Create<tandem::AnimationSet>("set");
        set.in = &popIn;
        set.out = &popOut;
        auto& holder = assets.Create<tandem::AssetHolder>("current set");
        holder.held = &set;

        auto cube = [&](const char* name) -> engine::Template& {
            auto& made = assets.Create<engine::Template>(name);
            // The factory outlives this constructor. It keeps a reference to the holder asset
            // itself and a bare pointer to the name, so names must be string literals or live as
            // long as the template.
            made.SetFactory([&holder, name](engine::Engine& e) -> engine::SceneObject& {
                auto& object = e.CreateObject(name);
                object.AddComponent<engine::MeshRenderer>();
                object.AddComponent<tandem::AnimateGridCell>().animationSet = &holder;
                return object;
            });
            return made;
        };
        auto& cells = assets.Create<tandem::GridCells>("cells");
        cells.groundTemplate = &cube("ground");
        auto type = [&](const char* name, Color color, int id, bool withGround) {
            auto& t = assets.Create<tandem::GridCellType>(name);
            t.cellColorID = color;
            t.gridID = id;
            // Skips the five characters of "type ", so each name passed here must begin with that
            // prefix.
            t.cellObject = &cube(name + 5);  // "type wall" -> "wall"
            t.withGround = withGround;
            cells.cells->push_back(&t);
        };
        type("type wall", kWall, 4, true);
        type("type red", kRed, 8, true);
        type("type blue", kBlue, 9, true);

        auto& board = engine.CreateObject("board");
        generator = &board.AddComponent<tandem::GridGenerator>();
        auto& manager = board.AddComponent<tandem::GridManager>();
        generator->gridManager = &manager;
        generator->cells = &cells;
        // One frame runs here so that the first frame's work stays out of the measured builds.
        runner.AdvanceFrames(1);
    }

    // A running total over the generator's pools; the benchmark subtracts two readings to see what
    // the builds between them created.
    int Clones() const {
        int total = 0;
        for (const auto& pool : generator->pools) total += pool->clonesCreated();
        return total;
    }
    // Takes the board down and lets the ground finish leaving.
    void Clear() {
        generator->ClearGrid();
        // Half a second is 32 steps of 1/64 s. A build started while objects were still leaving
        // could not reuse them and would clone more.
        runner.AdvanceSeconds(0.5f);
    }
    void Settle() { runner.AdvanceSeconds(0.5f); }
};

// A fresh scene each time: every object is cloned.
void BM_GenerateLevelFirstBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(scene->generator->GenerateLevel(scene->picture));
        state.PauseTiming();
        // The scene is held by pointer so that it can be torn down here, with the clock stopped; a
        // plain local would be destroyed after timing resumes.
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateLevelFirstBuild)->Unit(benchmark::kMicrosecond);

// The same picture again and again: every object comes from the queues.
void BM_GenerateLevelRebuild(benchmark::State& state) {
    Scene scene;
    scene.generator->GenerateLevel(scene.picture);
    scene.Settle();
    int afterFirst = scene.Clones();
    scene.Clear();
    scene.generator->GenerateLevel(scene.picture);
    // Read before the loop, so it covers the second build alone, while the counter set after the
    // loop covers every rebuild.
    state.counters["clones_second_build"] = scene.Clones() - afterFirst;
    state.counters["objects"] = afterFirst;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts with the previous build still standing, so it is settled and cleared
        // off the clock, and only the build is timed.
        scene.Settle();
        scene.Clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(scene.generator->GenerateLevel(scene.picture));
    }
    state.counters["clones_after_all_builds"] = scene.Clones() - afterFirst;
}
BENCHMARK(BM_GenerateLevelRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
