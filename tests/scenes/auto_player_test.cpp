#include "scenes/auto_player.hpp"

#include <gtest/gtest.h>

#include "board/level.hpp"
#include "play_scene_fixture.hpp"

namespace tandem {
namespace {

struct AutoPlayerTest : ::testing::Test, PlayRun {
    AutoPlayer* player = nullptr;
    std::vector<std::string> lines;

    void Autoplay(int passes = 1) {
        engine::Engine::ConstructionScope scope(e);
        engine::SceneObject& o = e.CreateObject("AutoPlayer");
        o.DontDestroyOnLoad();
        player = &o.AddComponent<AutoPlayer>();
        player->kit = content.board.kit;
        player->progress = content.progress;
        player->catalogue = &content.board.catalogue;
        player->passes = passes;
        player->onLine = [this](const std::string& line) { lines.push_back(line); };
    }
    bool RunToTheEnd() {
        return runner.AdvanceUntil([&] { return player->finished(); }, 60 * 60 * 60);
    }
};

TEST_F(AutoPlayerTest, PlaysEveryWorldAndEarnedBonusWorldInOrderThroughTheRealInput) {
    Load();
    Autoplay();
    Start(0.5f);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_TRUE(player->allPerfect());
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines.front(), "1-1 2/2 won");
    EXPECT_EQ(lines[12].substr(0, 5), "1B-1 ") << "the bonus follows the perfect world";
    EXPECT_EQ(lines.back().substr(0, 5), "3B-4 ");
    EXPECT_EQ(Stored("Meadow1"), 2) << "progress is saved as a player's would be";
}

TEST_F(AutoPlayerTest, ALevelWonOverItsOptimumFailsTheRun) {
    Load();
    // An authored optimum below what the level really needs.
    auto* level = e.assets().Find<Level>("level_Meadow_2");
    ASSERT_NE(level, nullptr);
    level->optimumNumOfSteps -= 1;
    Autoplay();
    Start(1.0f);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_FALSE(player->allPerfect());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "1-2 3/2 won");
    EXPECT_EQ(lines[12], "2-1 5/5 won") << "no bonus world after an imperfect world";
    EXPECT_EQ(lines.size(), 44u) << "the other worlds' bonus worlds are still played";
}

}  // namespace
}  // namespace tandem
