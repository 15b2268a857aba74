// Two games on one store, each a process of its own: one started first and left open, the other
// playing further meanwhile. The first one's later save never takes back the other's progress.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "backend/desktop/sqlite_store.hpp"
#include "core/asset_holder.hpp"
#include "core/int_value.hpp"
#include "engine/log.hpp"
#include "progress/user_settings.hpp"
#include "progress_fixture.hpp"

namespace tandem {
namespace {

using testing::ProgressScene;

// A game of the progress fixture whose store is the file `path`.
struct GameOn : ProgressScene {
    explicit GameOn(const std::string& path) {
        engine.Install<engine::KeyValueStore>(std::make_unique<engine::SqliteStore>(path));
        manager->StartSaveLoadManager();
    }
};

// The game started first: loads the store, says so on `ready`, waits for a byte on `go`, then
// wins Forest level 2 in 7 steps, saves its palettes, options and equipped palette, and ends.
[[noreturn]] void FirstGame(const std::string& path, int ready, int go) {
    engine::Log::SetQuietBelow(engine::LogLevel::Error);
    {
        GameOn game(path);
        char byte = 1;
        if (write(ready, &byte, 1) != 1 || read(go, &byte, 1) != 1) _exit(2);
        game.Win(0, 2, 7);
        game.manager->SaveOwnedColors();
        game.kit.inputType->value = 1;
        game.manager->SaveOptions();
        game.kit.userSettings->EquipPalette(*game.Palette("Night"));
        game.manager->SaveCurrentColor();
    }
    _exit(0);
}

int StoredInt(const engine::SqliteStore::FileContents& file, const std::string& key) {
    for (const engine::StoredEntry& entry : file.entries)
        if (entry.key == key) return std::get<int32_t>(entry.value);
    return -1;
}

std::string StoredText(const engine::SqliteStore::FileContents& file, const std::string& key) {
    for (const engine::StoredEntry& entry : file.entries)
        if (entry.key == key) return std::get<std::string>(entry.value);
    return "";
}

TEST(TwoGames, AGameLeftOpenNeverTakesBackWhatTheOtherSaved) {
    testing_support::TempDir dir("two-games");
    const std::string path = dir.File("save.sqlite");
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) FirstGame(path, ready[1], go[0]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the first game has loaded the empty store";

    {  // The second game plays all of Forest within its optimum and three levels of Desert.
        GameOn second(path);
        second.WinAll(*second.forest, 0, 5);
        for (const char* palette : {"Free", "Done", "Perfect"})
            second.kit.userSettings->AddPaletteToOwned(palette, false);
        for (int level = 1; level <= 3; ++level) second.Win(1, level, 5);
        second.kit.inputType->value = 0;
        second.manager->SaveOptions();
        second.kit.userSettings->EquipPalette(*second.Palette("Free"));
        second.manager->SaveCurrentColor();
    }
    ASSERT_EQ(write(go[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const engine::SqliteStore::FileContents file = engine::SqliteStore::ReadFile(path);
    ASSERT_EQ(file.status, engine::SqliteStore::ReadStatus::Ok) << file.problem;
    // Progress only grows: the furthest world and levels, the best counts, the palettes.
    EXPECT_EQ(StoredInt(file, "FarthestWorld"), 1);
    EXPECT_EQ(StoredInt(file, "Forest"), 20);
    EXPECT_EQ(StoredInt(file, "Desert"), 4);
    EXPECT_EQ(StoredInt(file, "Forest2"), 5) << "7 steps is no better than 5";
    EXPECT_EQ(StoredInt(file, "Forest3"), 5) << "reached (0) never replaces a win";
    const std::string owned = StoredText(file, "colors-OwnedColors");
    for (const char* palette : {"Original", "Night", "Free", "Done", "Perfect"})
        EXPECT_NE(owned.find(std::string("\"") + palette + "\""), std::string::npos) << owned;
    // Where the player is, the options and the equipped palette are the last writer's.
    EXPECT_EQ(StoredInt(file, "RecentWorld"), 0);
    EXPECT_EQ(StoredInt(file, "ForestCurrent"), 3);
    EXPECT_EQ(StoredInt(file, "Input"), 1);
    EXPECT_EQ(StoredText(file, "colors-equipped"), "Night");

    // The next start has all of it.
    GameOn next(path);
    EXPECT_EQ(next.kit.furthestWorldReached->value, 1);
    for (const char* palette : {"Free", "Done", "Perfect"})
        EXPECT_TRUE(next.kit.userSettings->PaletteIsOwned(palette)) << palette;
}

}  // namespace
}  // namespace tandem
