/*
 * Drives palette rewards from a win to the announcement and on to the stored ownership lists. Win
 * writes step counts through the manager; Reward then asks the settings to grant what that level
 * earns, and Press confirms the message so that the next one, or the flow's callback, can run. A
 * second route, the recount, derives the owned palettes from the stored counts alone, and several
 * tests check that both routes agree. The rest cover bonus access, special days and the level
 * catalogue.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "progress_fixture.hpp"

namespace tandem {
namespace {

using Names = std::vector<std::string>;

// Starting the manager in the constructor loads the owned and equipped palettes before a test body
// runs. The two-argument Reward hides the fixture's three-argument one, which has already done its
// work in the base constructor. Each run of the flow's continuation adds one to callbacks, so a
// count that has not moved means a message is still waiting.
struct RewardsTest : ::testing::Test, testing::ProgressScene {
    int callbacks = 0;
    UserSettings& settings = *kit.userSettings;
    RewardsTest() { manager->StartSaveLoadManager(); }
    void Reward(LevelsList& world, int level) {
        settings.CheckAndGiveRewards(world, level, [this] { ++callbacks; });
    }
};

TEST_F(RewardsTest, LevelEightRewardIsAnnouncedOnceThenTheFlowGoesOn) {
    Win(0, 8, 5);
    Reward(*forest, 8);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(message, "New palette: \"Free\"");
    EXPECT_EQ(callbacks, 0);
    // The grant is stored before the player confirms, so closing the game on the message loses
    // nothing.
    EXPECT_EQ(store.GetString("colors-OwnedColors"),
              "{\"items\":[\"Original\",\"Night\",\"Free\"]}");
    Press();
    EXPECT_EQ(callbacks, 1);
    // Free is owned by now, so there is nothing to announce and the callback runs without a Press.
    Reward(*forest, 8);
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(callbacks, 2);
    // A bonus world's level 8 grants nothing.
    Reward(*bonus, 8);
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(callbacks, 3);
}

TEST_F(RewardsTest, WithTheAnnouncingSceneGoneTheFlowGoesOnAtOnce) {
    // The announcing callback was registered together with this object. Once the object is gone
    // the callback is not used, so the flow must not wait for a confirmation that cannot come.
    engine.FindByName("Announcer")->Destroy();
    runner.AdvanceFrames(1);
    Win(0, 8, 5);
    Reward(*forest, 8);
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(settings.PaletteIsOwned("Free")) << "granted all the same";
}

TEST_F(RewardsTest, LastLevelAnnouncesCompletionThenPerfectThenCallsBack) {
    WinAll(*forest, 0, 5);
    Reward(*forest, 20);
    EXPECT_EQ(message, "New palette: \"Done\"");
    EXPECT_TRUE(settings.PaletteIsOwned("Perfect"))
        << "both are kept before the first is confirmed";
    Press();
    EXPECT_EQ(message, "New palette: \"Perfect\"");
    EXPECT_EQ(callbacks, 0);
    Press();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RewardsTest, OverTheOptimumOnOneLevelEarnsOnlyCompletion) {
    WinAll(*forest, 0, 5);
    // Written straight to the store because Win could not do it: the step rule keeps the fewest
    // steps, so a replay in 6 would leave the 5 in place.
    store.SetInt("Forest7", 6);
    Reward(*forest, 20);
    Press();
    // One Press is enough here, as no second message follows completion.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(settings.PaletteIsOwned("Perfect"));
}

TEST_F(RewardsTest, RecountGrantsForWinsNotForReaching) {
    // Level 7 won: level 8 is reached with a count of 0, which is not a win.
    for (int n = 1; n <= 7; ++n) Win(0, n, 5);
    EXPECT_EQ(store.GetInt("Forest"), 8);
    EXPECT_EQ(store.GetInt("Forest8"), 0);
    EXPECT_EQ(settings.GetWorldPastRewards(), (Names{"Original", "Night"}));
    Win(0, 8, 5);
    EXPECT_EQ(settings.GetWorldPastRewards(), (Names{"Original", "Night", "Free"}));
    // The last level reached but not won: no completion, no perfect score.
    for (int n = 9; n <= 19; ++n) Win(0, n, 5);
    EXPECT_EQ(store.GetInt("Forest"), 20);
    // Level 20 is stored as 0 after the advance from 19. Zero is below the optimum of 5 but must
    // not count as a perfect win.
    EXPECT_FALSE(forest->HasPerfectScore());
    EXPECT_EQ(settings.GetWorldPastRewards(), (Names{"Original", "Night", "Free"}));
    Win(0, 20, 5);
    EXPECT_EQ(settings.GetWorldPastRewards(),
              (Names{"Original", "Night", "Free", "Done", "Perfect"}));
}

TEST_F(RewardsTest, RecountStopsAtTheFirstWorldWithoutProgress) {
    // Desert is complete, but Forest comes first in the list and has no progress, so the recount
    // ends before reaching Desert. One Forest win is enough to let Sand through.
    WinAll(*desert, 1, 5);
    EXPECT_EQ(settings.GetWorldPastRewards(), (Names{"Original", "Night"}));
    Win(0, 1, 5);
    EXPECT_EQ(settings.GetWorldPastRewards(), (Names{"Original", "Night", "Sand"}));
}

TEST_F(RewardsTest, WhatTheWinAnnouncedTheRecountKeeps) {
    WinAll(*bonus, 0, 5, true);
    Win(0, 1, 5);  // the main world has progress, so its bonus world counts
    Reward(*bonus, 10);
    EXPECT_EQ(message, "New palette: \"BonusDone\"");
    Press();
    manager->LoadColorsData();
    EXPECT_TRUE(settings.PaletteIsOwned("BonusDone"));

    // An eight-level world: winning level 8 announces completion; the recount agrees.
    WinAll(*forest, 0, 5);
    WinAll(*desert, 1, 5);
    Reward(*desert, 8);
    EXPECT_EQ(message, "New palette: \"Sand\"");
    Press();
    manager->LoadColorsData();
    EXPECT_TRUE(settings.PaletteIsOwned("Sand"));
}

TEST_F(RewardsTest, RecountReplacesASavedListThatDiffersAndDropsAnUnownedEquippedPalette) {
    store.SetString("colors-OwnedColors",
                    "{\"items\":[\"Original\",\"Original\",\"Night\",\"Done\"]}");
    store.SetString("colors-equipped", "Done");
    engine::LogCapture log;
    manager->LoadColorsData();
    // The first number counts stored entries, the repeated Original included: four against the two
    // starting palettes. Done goes because no stored win supports it, and Original is equipped in
    // its place.
    EXPECT_TRUE(log.Contains("changing the owned colors 4 to the supposed owned colors 2!"));
    EXPECT_EQ(log.Texts(engine::LogLevel::Info).size(), 1u);
    EXPECT_EQ(settings.ownedColors, (Names{"Original", "Night"}));
    EXPECT_TRUE(settings.PaletteIsEquipped("Original"));
    // The recount is stored: the next start has nothing to change.
    EXPECT_EQ(store.GetString("colors-OwnedColors"), "{\"items\":[\"Original\",\"Night\"]}");
    log.Clear();
    manager->LoadColorsData();
    EXPECT_FALSE(log.Contains("changing the owned colors"));
    // A special-date palette is owned for good and may stay equipped.
    store.SetString("colors-SpecialColors", "{\"items\":[\"Gift\"]}");
    store.SetString("colors-equipped", "Gift");
    manager->LoadColorsData();
    EXPECT_TRUE(settings.PaletteIsEquipped("Gift"));
}

TEST_F(RewardsTest, AFreshStoreOwnsTheStartingPalettesWithoutAChange) {
    store.DeleteAll();
    engine::LogCapture log;
    // Loaded twice so that neither filling in the starting palettes nor reading them again is
    // reported as a change.
    manager->LoadColorsData();
    manager->LoadColorsData();
    EXPECT_FALSE(log.Contains("changing the owned colors")) << "nothing changed";
    EXPECT_EQ(settings.ownedColors, (Names{"Original", "Night"}));
}

TEST_F(RewardsTest, OwnershipListsAndEquippedIndex) {
    // The second argument picks the list, special or ordinary. Gift can enter each one once, and
    // the result is false only when that list already holds it.
    EXPECT_TRUE(settings.AddPaletteToOwned("Gift", true));
    EXPECT_TRUE(settings.AddPaletteToOwned("Gift", false));
    EXPECT_FALSE(settings.AddPaletteToOwned("Gift", false));
    EXPECT_TRUE(settings.PaletteIsOwned("Gift"));
    EXPECT_FALSE(settings.PaletteIsOwned("gift"));
    settings.EquipPalette(*Palette("Night"));
    auto& palettes = kit.allColors->allColors;
    EXPECT_EQ(settings.GetIndexOfEquippedPalette(palettes), 1);
    std::vector<engine::Ref<ColorPalette>> others = {Palette("Free"), Palette("Original")};
    // Night is equipped but not among these, so the index of Original is returned instead. With
    // Original removed as well, the result is -1.
    EXPECT_EQ(settings.GetIndexOfEquippedPalette(others), 1);
    others.pop_back();
    EXPECT_EQ(settings.GetIndexOfEquippedPalette(others), -1);
    EXPECT_EQ(kit.allColors->GetPaletteByName("nope"), Palette("Original"));
}

TEST_F(RewardsTest, BonusOpensWhenTheFirstEightAreEachWonWithinTheOptimum) {
    EXPECT_FALSE(settings.AccessToBonus(*forest));
    // Level 3 is won in 1 step and the others in 5, which shows that the optimum is an upper bound
    // and not an exact match.
    for (int n = 1; n <= 8; ++n) Win(0, n, n == 3 ? 1 : 5);
    EXPECT_TRUE(settings.AccessToBonus(*forest));
    store.SetInt("Forest12", 99);  // later levels do not matter
    EXPECT_TRUE(settings.AccessToBonus(*forest));
    store.SetInt("Forest4", 6);
    EXPECT_FALSE(settings.AccessToBonus(*forest));
    // A count of 0 means not won, so it closes the bonus world just as 6 steps against an optimum
    // of 5 does.
    store.SetInt("Forest4", 0);
    EXPECT_FALSE(settings.AccessToBonus(*forest));
}

TEST_F(RewardsTest, SpecialDayGrantsEachNewPaletteAndAnnouncesTheLast) {
    auto& day = Palette("Gift")->paletteData;
    day.specialDayNumber = 45;
    day.specialDayRange = 3;
    Palette("Night")->paletteData.onSpecialDate = true;  // a second palette on the same days
    Palette("Night")->paletteData.specialDayNumber = 48;
    EXPECT_EQ(kit.allColors->GetColorsOnSpecialDate(44, 2022), Names{});
    // Day 48 is Gift's last day, 45 + 3, and still counts. Names come in catalogue order, where
    // Night was created before Gift, and that order decides which palette is the last one
    // announced.
    EXPECT_EQ(kit.allColors->GetColorsOnSpecialDate(48, 2022), (Names{"Night", "Gift"}));
    EXPECT_EQ(kit.allColors->GetColorsOnSpecialDate(48, 2023), Names{});
    settings.CheckForSpecialColorReward(48, 2022);
    // Night is already owned as a starting palette, yet it still joins the special list.
    EXPECT_EQ(settings.specialColors, (Names{"Night", "Gift"}));
    EXPECT_EQ(message, "New palette: \"Gift\"");
    EXPECT_EQ(store.GetString("colors-SpecialColors"), "{\"items\":[\"Night\",\"Gift\"]}");
    Press();
    // Day 46 falls within Gift's range, but the palette was granted above, so nothing is
    // announced.
    settings.CheckForSpecialColorReward(46, 2022);
    EXPECT_FALSE(MessageShown());
}

TEST_F(RewardsTest, CatalogueOperationsAndTheirLogTexts) {
    engine::LogCapture log;
    EXPECT_FALSE(forest->CheckLevelExists(-1));
    // Indices here start at 0, so 20 levels run from 0 to 19, unlike the level numbers from 1 that
    // Win takes.
    EXPECT_FALSE(forest->CheckLevelExists(20));
    EXPECT_TRUE(forest->CheckLevelExists(19));
    EXPECT_EQ(forest->GetLevel(20), nullptr);
    EXPECT_EQ(forest->GetOptimumNumberOfSteps(-1), 0);
    // Just the two getters log an error; asking whether a level exists is an ordinary question and
    // stays silent.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (Names{std::string(LevelsList::kLevelOutOfRange),
                     std::string(LevelsList::kOptimumOutOfRange)}));
    EXPECT_EQ(engine.assets().Create<LevelsList>("untitled").FallbackWorldTitle(), "testWorld");
    EXPECT_EQ(forest->GetPastRewardsList(7), Names{});
    for (int n = 1; n <= 8; ++n) Win(0, n, 5);
    EXPECT_EQ(forest->GetPastRewardsList(8), Names{"Free"});
    for (int n = 9; n <= 20; ++n) Win(0, n, 5);
    EXPECT_EQ(forest->GetPastRewardsList(20), (Names{"Free", "Done", "Perfect"}));
}

}  // namespace
}  // namespace tandem
