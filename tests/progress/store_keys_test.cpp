/*
 * Checks which keys of the saved data the game keeps for itself and which belong to a named world,
 * so that the two groups together account for what is written. The first test passes sample
 * strings straight to the key functions. The second takes the fixture's manager through wins and a
 * series of saves, reads the rows back from the file and looks for a row that neither group
 * covers.
 */
#include "progress/store_keys.hpp"

#include <gtest/gtest.h>

#include "progress_fixture.hpp"

namespace tandem {
namespace {

TEST(StoreKeys, ReservedKeysAndTheKeysOfAWorld) {
    struct Case {
        const char* key;
        bool reserved;
    };
    // Matching is case-sensitive, and a prefix counts only with its hyphen: "mylevel-" is
    // reserved, "mylevel" is not.
    for (Case c : {Case{"Input", true}, Case{"Lang", true}, Case{"CurrentLevel", true},
                   Case{"colors-", true}, Case{"colors-anything", true}, Case{"Forest", false},
                   Case{"input", false}, Case{"Colors-OwnedColors", false}, Case{"", false},
                   Case{"mylevel-", true}, Case{"mylevel-Spiral 2", true}, Case{"mylevel", false},
                   Case{"TipsSeen", true}})
        EXPECT_EQ(store_keys::IsReserved(c.key), c.reserved) << c.key;

    EXPECT_TRUE(store_keys::IsKeyOfWorld("ForestCurrent", "Forest"));
    EXPECT_TRUE(store_keys::IsKeyOfWorld("Forest12", "Forest"));
    EXPECT_TRUE(store_keys::IsKeyOfWorld("Forest3Hints", "Forest"));
    EXPECT_FALSE(store_keys::IsKeyOfWorld("ForestHints", "Forest")) << "hints follow a level";
    EXPECT_FALSE(store_keys::IsKeyOfWorld("Forest", "Forest")) << "its own key name";
    EXPECT_FALSE(store_keys::IsKeyOfWorld("ForestBonus", "Forest"));
    EXPECT_FALSE(store_keys::IsKeyOfWorld("Forest1x", "Forest"));
    EXPECT_FALSE(store_keys::IsKeyOfWorld("Fores", "Forest"));
    EXPECT_EQ(store_keys::WorldCurrentLevel("Forest"), "ForestCurrent");
    EXPECT_EQ(store_keys::LevelSteps("Forest", 7), "Forest7");
    EXPECT_EQ(store_keys::MyLevelSteps("Spiral 2"), "mylevel-Spiral 2");
}

struct StoreKeysTable : ::testing::Test, testing::ProgressScene {};

// Everything the manager writes is in the table or is a world's: a key added to the manager
// without the table would let a world's key name read or overwrite it.
TEST_F(StoreKeysTable, EveryKeyTheManagerWritesIsReservedOrAWorlds) {
    manager->StartSaveLoadManager();
    Win(0, 8, 5);
    WinAll(*bonus, 0, 5, true);
    Win(1, 1, 9);
    manager->SaveOptions();
    manager->SaveLanguage();
    manager->SaveOwnedColors();
    manager->SaveSpecialColors();
    manager->SaveCurrentColor();
    manager->SaveTipsSeen(1);
    const std::vector<std::string> worlds = {"Forest", "ForestBonus", "Desert"};
    std::map<std::string, std::string> rows = FileRows();
    // Without a minimum of rows, the loop below would pass on an empty file.
    ASSERT_GT(rows.size(), 15u);
    for (const auto& [key, value] : rows) {
        bool ofAWorld = false;
        // A world's bare name is a key as well, yet IsKeyOfWorld rejects it, so it is compared
        // separately.
        for (const std::string& world : worlds)
            ofAWorld = ofAWorld || key == world || store_keys::IsKeyOfWorld(key, world);
        EXPECT_TRUE(store_keys::IsReserved(key) || ofAWorld) << key << " = " << value;
    }
}

}  // namespace
}  // namespace tandem
