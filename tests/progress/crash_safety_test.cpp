// A saving process killed at random moments leaves every save whole: the store then holds exactly
// what it held after the last save the process reported, or after the one it was in.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "backend/desktop/sqlite_store.hpp"
#include "colors/color_palette.hpp"
#include "core/asset_holder.hpp"
#include "core/bool_value.hpp"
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
#include "support/temp_dir.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<engine::StoredEntry>;

// A game with one 20-level world whose saves go through the real manager into `store`.
struct SaveRig {
    engine::Engine engine;
    engine::KeyValueStore& store;
    ProgressKit& kit;
    SaveLoadManager* manager;
    ColorPalette* palettes[2];

    explicit SaveRig(std::unique_ptr<engine::KeyValueStore> s)
        : store(engine.Install<engine::KeyValueStore>(std::move(s))),
          kit(CreateProgressKit(engine, nullptr, nullptr, nullptr, nullptr)) {
        auto& world = engine.assets().Create<LevelsList>("world");
        auto& title = engine.assets().Create<LocalizedTextObject>("title");
        title.fallbackText = "Forest";
        world.worldTitle = &title;
        for (int i = 1; i <= 20; ++i) {
            auto& level = engine.assets().Create<Level>("level" + std::to_string(i));
            level.optimumNumOfSteps = 6;
            world.AddLevel(level);
        }
        kit.worlds->assetsList.push_back(engine::Ref<engine::Asset>(&world));
        const char* names[] = {"Original", "Night"};
        for (int i = 0; i < 2; ++i) {
            palettes[i] = &engine.assets().Create<ColorPalette>(names[i]);
            kit.allColors->allColors.push_back(palettes[i]);
        }
        manager = &InstallSaveLoadManager(engine, kit);
    }

    // Save number i: a won level with the palette it earns (one transaction), or, every other
    // time, a palette equipped.
    void Save(int i) {
        if (i % 2 == 0) {
            kit.currentWorld->value = 0;
            kit.currentLevel->value = 1 + (i / 2) % 20;
            kit.levelStepsCount->value = 1 + (i * 7) % 13;
            engine::StoreTransaction together(store);
            manager->SaveLevel();
            kit.userSettings->AddPaletteToOwned("Reward" + std::to_string((i / 2) % 7), false);
        } else {
            kit.userSettings->EquipPalette(*palettes[(i / 2) % 2]);
            manager->SaveCurrentColor();
        }
    }
};

// What the store holds after saves 0..n-1, worked out in memory.
std::vector<Entries> ExpectedStates(int count) {
    SaveRig rig(std::make_unique<engine::MemoryStore>());
    std::vector<Entries> states{rig.store.Entries()};
    for (int i = 0; i < count; ++i) {
        rig.Save(i);
        states.push_back(rig.store.Entries());
    }
    return states;
}

// The child: saves forever, writing the number of each finished save to `out`. The first save
// (which also makes the file) is done before the parent starts its clock.
[[noreturn]] void SaveUntilKilled(const std::string& path, int out) {
    engine::Log::SetQuietBelow(engine::LogLevel::Error);
    SaveRig rig(std::make_unique<engine::SqliteStore>(path));
    for (int i = 0;; ++i) {
        rig.Save(i);
        int done = i + 1;
        if (write(out, &done, sizeof done) != sizeof done) _exit(3);
    }
}

TEST(CrashSafety, EverySaveIsWholeAfterAKillAtARandomMoment) {
    constexpr int kRounds = 200;
    constexpr int kMostSaves = 4000;
    const std::vector<Entries> expected = ExpectedStates(kMostSaves);
    testing_support::TempDir dir;
    const std::string path = dir.File("save.sqlite");
    std::mt19937 random(20261224);
    for (int round = 0; round < kRounds; ++round) {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveUntilKilled(path, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        int n = -1;
        ASSERT_EQ(read(pipeEnds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
        ASSERT_EQ(n, 1) << "the child has made its file";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        int reported = 1;
        while (read(pipeEnds[0], &n, sizeof n) == sizeof n) reported = n;
        close(pipeEnds[0]);
        ASSERT_LT(reported + 1, kMostSaves);

        engine::SqliteStore::FileContents file = engine::SqliteStore::ReadFile(path);
        ASSERT_NE(file.status, engine::SqliteStore::ReadStatus::NotAStore) << file.problem;
        const Entries& got = file.entries;
        EXPECT_TRUE(got == expected[reported] || got == expected[reported + 1])
            << "round " << round << ": the store matches neither save " << reported << " nor save "
            << reported + 1;
    }
}

}  // namespace
}  // namespace tandem
