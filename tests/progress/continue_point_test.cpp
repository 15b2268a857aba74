/*
 * Wins levels in a shared progress scene, then checks where FindContinuePoint sends the player and
 * what CountGameTotals adds up. The continue test runs a table of histories: each round empties
 * the store, replays its wins, points the browsing variables elsewhere and only then asks. An
 * answer taken from those variables instead of the stored progress therefore fails.
 */
#include "progress/continue_point.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/bool_value.hpp"
#include "core/int_value.hpp"
#include "progress/game_totals.hpp"
#include "progress_fixture.hpp"

namespace tandem {
namespace {

struct ContinuePointTest : ::testing::Test, testing::ProgressScene {
    // The variables as browsing the worlds leaves them: another world's bonus, its first level.
    void Browse() {
        // World 1 with the bonus flag set is a place no unfinished case expects, so an answer
        // copied from these variables cannot pass by luck.
        kit.currentWorld->value = 1;
        kit.bonusWorld->value = true;
        kit.currentLevel->value = 1;
    }
};

// Forest has 20 levels and a bonus world of 10 (open once its first eight are won within 5
// steps), Desert 8; the stored progress decides, whatever the variables hold.
TEST_F(ContinuePointTest, ContinueFindsTheFirstLevelNotWonFromWhereThePlayerLastPlayed) {
    struct Case {
        const char* name;
        std::function<void(ContinuePointTest&)> progress;
        ContinuePoint expected;
    };
    // The step count decides whether the bonus world opens: 5 meets the limit on the first eight
    // levels, 9 misses it.
    auto winForest = [](ContinuePointTest& t, int upTo, int steps) {
        for (int n = 1; n <= upTo; ++n) t.Win(0, n, steps);
    };
    const Case cases[] = {
        {"a new game", [](ContinuePointTest&) {}, {false, 0, false, 1}},
        {"after a win, the next level",
         [&](ContinuePointTest& t) { winForest(t, 4, 5); },
         {false, 0, false, 5}},
        {"a level replayed does not move it back",
         [&](ContinuePointTest& t) {
             // After the replay of level 2 the search starts at 3 and passes the won levels 3 to
             // 6, which gives 7.
             winForest(t, 6, 5);
             t.Win(0, 2, 5);  // stands at 3 now, which is won
         },
         {false, 0, false, 7}},
        {"a finished world with its bonus open: the bonus world",
         [&](ContinuePointTest& t) { winForest(t, 20, 5); },
         {false, 0, true, 1}},
        {"a finished world without its bonus: the next world",
         [&](ContinuePointTest& t) { winForest(t, 20, 9); },
         {false, 1, false, 1}},
        {"a bonus world finished: the next world, not a bonus level again",
         [&](ContinuePointTest& t) {
             winForest(t, 20, 5);
             t.WinAll(*t.bonus, 0, 5, true);
             t.Win(0, 3, 5);  // the last thing played was a main-world level
         },
         {false, 1, false, 1}},
        {"everything won",
         [&](ContinuePointTest& t) {
             winForest(t, 20, 5);
             t.WinAll(*t.bonus, 0, 5, true);
             t.WinAll(*t.desert, 1, 5);
         },
         {true, 1, false, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        c.progress(*this);
        Browse();
        ContinuePoint p = FindContinuePoint(*manager);
        EXPECT_EQ(p.finished, c.expected.finished);
        // Once everything is won the place has no meaning, so the world and level in that row are
        // not compared.
        if (c.expected.finished) continue;
        EXPECT_EQ(p.world, c.expected.world);
        EXPECT_EQ(p.bonus, c.expected.bonus);
        EXPECT_EQ(p.level, c.expected.level);
    }
}

TEST_F(ContinuePointTest, TheTotalsCountWinsPerfectLevelsAndPalettes) {
    // Level 2 takes 7 steps, over the limit of 5, so it is won but not perfect. With the Desert
    // win that makes 9 won and 8 perfect, out of 20 + 10 + 8 = 38 levels.
    for (int n = 1; n <= 8; ++n) Win(0, n, n == 2 ? 7 : 5);
    Win(1, 1, 3);
    kit.userSettings->ownedColors = {"Original", "Night", "Free"};
    GameTotals t = CountGameTotals(*manager);
    EXPECT_EQ(t.levels, 38);
    EXPECT_EQ(t.levelsWon, 9);
    EXPECT_EQ(t.perfectLevels, 8);
    EXPECT_EQ(t.palettesOwned, 3);
    EXPECT_EQ(t.palettes, 7) << "a special date's gift not given is not counted";
    // Owning the gift raises both counts: owned from 3 to 4, and the total from 7 to 8.
    kit.userSettings->ownedColors.push_back("Gift");
    t = CountGameTotals(*manager);
    EXPECT_EQ(t.palettesOwned, 4);
    EXPECT_EQ(t.palettes, 8);
}

}  // namespace
}  // namespace tandem
