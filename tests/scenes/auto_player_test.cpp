/*
 * Lets an AutoPlayer play the whole game and checks the lines it reports, the order of the levels
 * and the progress on disk. A test calls Load, then Autoplay to create the player from the loaded
 * content, then Start, and RunToTheEnd advances until the player has finished. Each reported line
 * is stored with a snapshot of the save file, so lines[i] and savedAtLine[i] describe the same
 * moment.
 */
#include "scenes/auto_player.hpp"

#include <gtest/gtest.h>

#include "board/level.hpp"
#include "core/data_assets_list.hpp"
#include "play_scene_fixture.hpp"

namespace tandem {
namespace {

struct AutoPlayerTest : ::testing::Test, PlayRun {
    AutoPlayer* player = nullptr;
    std::vector<std::string> lines;
    std::vector<std::vector<engine::StoredEntry>> savedAtLine;  // the file as each line came

    void Autoplay(int passes = 1) {
        engine::Engine::ConstructionScope scope(e);
        engine::SceneObject& o = e.CreateObject("AutoPlayer");
        o.DontDestroyOnLoad();
        player = &o.AddComponent<AutoPlayer>();
        player->kit = content.board.kit;
        player->progress = content.progress;
        player->catalogue = &content.board.catalogue;
        player->passes = passes;
        player->onLine = [this](const std::string& line) {
            lines.push_back(line);
            // Reads the file itself, as the manager's values in memory would not show that the win
            // had been written.
            savedAtLine.push_back(engine::SqliteStore::ReadFile(dir.File("save.db")).entries);
        };
    }
    LevelsList& FirstWorld() { return *progress().worlds->At<LevelsList>(0); }
    // Every level of every world and bonus world.
    size_t AllLevels() {
        size_t n = 0;
        for (auto& asset : progress().worlds->assetsList) {
            auto* world = dynamic_cast<LevelsList*>(asset.get());
            n += world->GetNumberOfLevels();
            if (world->bonusLevels) n += world->bonusLevels->GetNumberOfLevels();
        }
        return n;
    }
    bool RunToTheEnd() {
        // The limit of 216000 makes a stuck run return false instead of looping for ever.
        return runner.AdvanceUntil([&] { return player->finished(); }, 60 * 60 * 60);
    }
};

TEST_F(AutoPlayerTest, PlaysEveryWorldAndEarnedBonusWorldInOrderThroughTheRealInput) {
    Load();
    Autoplay();
    Start(0.5f);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_TRUE(player->allPerfect());
    ASSERT_EQ(lines.size(), AllLevels());
    int first = FirstWorld().GetNumberOfLevels();
    EXPECT_EQ(lines.front(), "1-1 " + std::to_string(FirstWorld().GetOptimumNumberOfSteps(0)) +
                                 "/" + std::to_string(FirstWorld().GetOptimumNumberOfSteps(0)) +
                                 " won");
    EXPECT_EQ(lines[first].substr(0, 5), "1B-1 ") << "the bonus follows the perfect world";
    EXPECT_EQ(Stored("Meadow1"), FirstWorld().GetOptimumNumberOfSteps(0))
        << "progress is saved as a player's would be";
    // Each level's line comes once its win is in the file.
    for (int n = 1; n <= first; ++n) {
        const engine::StoredEntry won{"Meadow" + std::to_string(n),
                                      FirstWorld().GetOptimumNumberOfSteps(n - 1)};
        const auto& file = savedAtLine[static_cast<size_t>(n - 1)];
        EXPECT_NE(std::find(file.begin(), file.end(), won), file.end()) << lines[n - 1];
    }
}

TEST_F(AutoPlayerTest, ALevelWonOverItsOptimumFailsTheRun) {
    Load();
    // An authored optimum below what the level really needs.
    auto* level = e.assets().Find<Level>("level_Meadow_2");
    ASSERT_NE(level, nullptr);
    // Only the authored number drops, not the steps needed. If it was 5, it is now 4 and the line
    // reads "1-2 5/4 won".
    level->optimumNumOfSteps -= 1;
    Autoplay();
    Start(1.0f);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_FALSE(player->allPerfect());
    ASSERT_GE(lines.size(), 13u);
    int optimum = level->optimumNumOfSteps;
    EXPECT_EQ(lines[1],
              "1-2 " + std::to_string(optimum + 1) + "/" + std::to_string(optimum) + " won");
    EXPECT_EQ(lines[12].substr(0, 4), "2-1 ") << "no bonus world after an imperfect world";
    EXPECT_EQ(lines.size(), AllLevels() - FirstWorld().bonusLevels->GetNumberOfLevels())
        << "the other worlds' bonus worlds are still played";
}

}  // namespace
}  // namespace tandem
