// Saved-data costs: the palette load with the ownership recount at every home-screen start, and
// one won-level save into a store on disk (with the fsync SQLite does per commit).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/desktop/sqlite_store.hpp"
#include "colors/color_palette.hpp"
#include "core/asset_holder.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "localization/localized_text_object.hpp"
#include "progress/levels_list.hpp"
#include "progress/palettes_list.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "progress/user_settings.hpp"

namespace {

using namespace tandem;
namespace fs = std::filesystem;

// World keys end in one letter, 'A' plus the index, so ten worlds run from WorldA to WorldJ and a
// count above 26 would leave the alphabet.
constexpr int kWorlds = 10;
constexpr int kLevels = 20;

// Ten worlds of twenty levels, each with its three reward palettes, and a store in `path`
// (in memory when empty).
struct Game {
    // Both pointers below stay null until the constructor body fills them. Palette() goes through
    // `kit` and Win() through both, so neither may run earlier.
    engine::Engine engine;
    ProgressKit* kit = nullptr;
    SaveLoadManager* manager = nullptr;

    explicit Game(const std::string& path) {
        engine::Log::SetQuietBelow(engine::LogLevel::Error);
        if (path.empty())
            engine.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
        else
            engine.Install<engine::KeyValueStore>(std::make_unique<engine::SqliteStore>(path));
        kit = &CreateProgressKit(engine, nullptr, nullptr, nullptr, nullptr);
        // The one palette without a world. With three for each of the ten worlds the kit lists 31.
        Palette("Original");
        for (int w = 0; w < kWorlds; ++w) {
            std::string key = "World";
            key += static_cast<char>('A' + w);
            auto& world = engine.assets().Create<LevelsList>("world_" + key);
            auto& title = engine.assets().Create<LocalizedTextObject>("title_" + key);
            title.fallbackText = key;
            world.worldTitle = &title;
            for (int n = 1; n <= kLevels; ++n) {
                auto& level = engine.assets().Create<Level>(key + "_" + std::to_string(n));
                // The wins below are measured against this 10: the load benchmark wins in 9 steps,
                // the disk benchmark in 11 to 20.
                level.optimumNumOfSteps = 10;
                world.AddLevel(level);
            }
            world.freeColorReward = Palette(key + "_free", &world);
            world.completionColorReward = Palette(key + "_done", &world);
            world.perfectScoreColorReward = Palette(key + "_perfect", &world);
            // Worlds are appended in loop order, so a world's index in the list is `w`, counted
            // from 0 as in Win(), while levels count from 1.
            kit->worlds->assetsList.push_back(engine::Ref<engine::Asset>(&world));
        }
        // Installed last, when the kit already lists every world and palette.
        manager = &InstallSaveLoadManager(engine, *kit);
    }
    ColorPalette* Palette(const std::string& name, LevelsList* world = nullptr) {
        auto& p = engine.assets().Create<ColorPalette>(name);
        p.paletteData.associatedWorld = world;
        kit->allColors->allColors.push_back(&p);
        return &p;
    }
    // SaveLevel() takes no arguments: what was won is passed through the kit's shared values, so
    // all three must be set before the call.
    void Win(int world, int level, int steps) {
        kit->currentWorld->value = world;
        kit->currentLevel->value = level;
        kit->levelStepsCount->value = steps;
        manager->SaveLevel();
    }
};

void BM_LoadColorsDataEveryLevelWon(benchmark::State& state) {
    Game game("");
    // 200 saves before the timed loop starts, so only the load itself is measured.
    for (int w = 0; w < kWorlds; ++w)
        for (int n = 1; n <= kLevels; ++n) game.Win(w, n, 9);
    for (auto _ : state) {
        game.manager->LoadColorsData();
        benchmark::DoNotOptimize(game.kit->userSettings->ownedColors.size());
    }
    state.counters["owned"] = static_cast<double>(game.kit->userSettings->ownedColors.size());
}
BENCHMARK(BM_LoadColorsDataEveryLevelWon)->Unit(benchmark::kMicrosecond);

void BM_WonLevelSaveOnDisk(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("tandem_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // The inner scope destroys the game, and the engine with it, before the folder is removed.
        Game game((dir / "save.sqlite").string());
        // Iteration 0 wins world 0, level 1 in 20 steps, iteration 19 wins world 9, level 20 in
        // 11; then the same twenty wins repeat.
        int i = 0;
        for (auto _ : state) {
            // A win and the advance to the next level, as the level flow saves them.
            game.Win(i % kWorlds, 1 + i % kLevels, 20 - i % 10);
            ++i;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_WonLevelSaveOnDisk)->Unit(benchmark::kMillisecond);

}  // namespace
