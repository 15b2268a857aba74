/*
 * Pins down what the save manager writes to the store and what it makes of the values it reads
 * back. Most tests put values into the kit or straight into the store, call one save or load, then
 * inspect the other side. Where the exact stored form matters, the SQLite file is read
 * independently of the store. Loading is expected to leave stored values alone even when it cannot
 * use them, falling back to a default in the kit and warning. The last two tests build an engine
 * by hand to see how a manager comes about without being installed first.
 */
#include "progress/save_load_manager.hpp"

#include <gtest/gtest.h>

#include "backend/headless/headless_input.hpp"
#include "core/vector2_value.hpp"
#include "engine/log.hpp"
#include "engine/storage/memory_store.hpp"
#include "progress_fixture.hpp"

namespace tandem {
namespace {

using Rows = std::map<std::string, std::string>;

// Unlike the rewards fixture, this one does not start the manager, so each test can prepare the
// store before the first load.
struct SaveLoadTest : ::testing::Test, testing::ProgressScene {};

TEST_F(SaveLoadTest, FreshStoreLoadsTheDefaultsWritesNothingAndStartsNoDateCheck) {
    // These differ from the defaults checked below, so the test passes only if loading really
    // overwrites them.
    kit.inputType->value = 7;
    kit.musicOn->value = kit.sfxOn->value = 0;
    kit.currentWorld->value = 1;
    manager->StartSaveLoadManager();
    EXPECT_EQ(kit.inputType->value, 2);
    EXPECT_EQ(kit.musicOn->value, 1);
    EXPECT_EQ(kit.sfxOn->value, 1);
    EXPECT_EQ(kit.fourButtonBoxPosition->value, (engine::Vec2{0, 0}));
    EXPECT_EQ(kit.currentWorld->value, 0);
    EXPECT_EQ(kit.furthestWorldReached->value, 0);
    EXPECT_EQ(kit.currentLevel->value, 1);
    EXPECT_EQ(kit.furthestLevelInThisWorld->value, 1);
    EXPECT_FALSE(kit.bonusWorld->value);
    EXPECT_NE(kit.currentLanguage->held.get(), nullptr);
    EXPECT_EQ(kit.userSettings->ownedColors, (std::vector<std::string>{"Original", "Night"}));
    EXPECT_TRUE(kit.userSettings->specialColors.empty());
    EXPECT_TRUE(kit.userSettings->PaletteIsEquipped("Original"));
    EXPECT_FALSE(manager->CheckPlayedPreviously());
    EXPECT_FALSE(std::filesystem::exists(savePath)) << "reading never creates the file";
}

// A player who has chosen no scheme starts on swipes on a device played by touch and on the
// four-key box elsewhere; a stored choice, or a stored value that cannot be read, is never
// replaced by the device's default.
TEST_F(SaveLoadTest, TheDefaultSchemeFollowsTheDeviceAndAStoredChoiceWins) {
    auto& device = engine.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
    struct Case {
        bool touch;
        std::optional<int> stored;
        int expected;
    };
    // The first two rows have nothing stored, so the device decides: 1 with touch, 2 without. In
    // the other four the stored number must win, including 0, which is a real choice and not an
    // absent one.
    const Case cases[] = {
        {true, std::nullopt, 1},
        {false, std::nullopt, 2},
        {true, 2, 2},
        {true, 0, 0},
        {false, 1, 1},
        {false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "touch " << c.touch << ", stored "
                                          << (c.stored ? std::to_string(*c.stored) : "none"));
        // The store outlives each round, so a choice left from the previous case would hide the
        // device's default.
        store.DeleteAll();
        if (c.stored) store.SetInt("Input", *c.stored);
        device.SetTouchScreen(c.touch);
        manager->LoadOptions();
        EXPECT_EQ(kit.inputType->value, c.expected);
        EXPECT_EQ(store.GetInt("Input"), c.stored) << "loading writes nothing";
    }
}

TEST_F(SaveLoadTest, WinningAndAdvancingWritesTheSchemaInItsExactForms) {
    manager->StartSaveLoadManager();
    // Two saves happen here. The win writes 9 to Forest3; the advance then writes 4 as the current
    // and furthest level, and a 0 for level 4, which has been reached but not won.
    Win(0, 3, 9);
    manager->SaveOptions();
    kit.userSettings->AddPaletteToOwned("Free", false);
    kit.userSettings->AddPaletteToOwned("Gift", true);
    manager->SaveSpecialColors();
    kit.userSettings->EquipPalette(*Palette("Night"));
    manager->SaveCurrentColor();
    manager->SaveLanguage();
    // The type is compared along with the value, so a number stored as text, or a vector written
    // as {"x":0,"y":0}, would fail. Changing a key or a form here means that existing saves stop
    // reading back.
    EXPECT_EQ(FileRows(),
              (Rows{
                  {"BoxPosition", "text {\"x\":0.0,\"y\":0.0}"},
                  {"FarthestWorld", "integer 0"},
                  {"Forest", "integer 4"},
                  {"Forest3", "integer 9"},
                  {"Forest4", "integer 0"},
                  {"ForestCurrent", "integer 4"},
                  {"Input", "integer 2"},
                  {"Lang", "integer 0"},
                  {"Music", "integer 1"},
                  {"RecentWorld", "integer 0"},
                  {"SFX", "integer 1"},
                  {"bonusWorld", "integer 0"},
                  {"colors-OwnedColors", "text {\"items\":[\"Original\",\"Night\",\"Free\"]}"},
                  {"colors-SpecialColors", "text {\"items\":[\"Gift\"]}"},
                  {"colors-equipped", "text Night"},
              }));
    EXPECT_TRUE(manager->CheckPlayedPreviously());
}

TEST_F(SaveLoadTest, StepRuleKeepsTheFewestAndNeverMovesProgressBack) {
    struct Case {
        std::optional<int> stored;
        int steps;
        int expected;
    };
    // Zero means not won, on either side. A stored 0 gives way to 6, while a new 0 cannot replace
    // 12. Between two real counts the lower stays, so 10 replaces 12 and 15 does not. With nothing
    // stored, even a 0 is written.
    const Case cases[] = {{std::nullopt, 7, 7}, {std::nullopt, 0, 0}, {0, 0, 0},  {0, 6, 6},
                          {12, 10, 10},         {12, 15, 12},         {12, 0, 12}};
    for (const Case& c : cases) {
        store.DeleteAll();
        if (c.stored) store.SetInt("Forest2", *c.stored);
        kit.currentWorld->value = 0;
        kit.currentLevel->value = 2;
        kit.levelStepsCount->value = c.steps;
        manager->SaveLevel();
        EXPECT_EQ(store.GetInt("Forest2"), c.expected)
            << (c.stored ? *c.stored : -1) << " vs " << c.steps;
    }
    // Replaying an earlier level of an earlier world keeps the furthest level and world.
    store.DeleteAll();
    // Winning Desert's level 5 saves level 6 as reached, and world 1 as the furthest. The Forest
    // win that follows moves only the recent world back to 0.
    Win(1, 5, 3);
    Win(0, 2, 3);
    EXPECT_EQ(store.GetInt("FarthestWorld"), 1);
    EXPECT_EQ(store.GetInt("Desert"), 6);
    // Level 2 was won before, so Forest already stands at 3. Replaying level 1 advances to 2,
    // which moves the current level but not the furthest.
    Win(0, 1, 3);
    EXPECT_EQ(store.GetInt("Forest"), 3) << "furthest level of the world stays";
    EXPECT_EQ(store.GetInt("ForestCurrent"), 2) << "current level follows the last played";
    EXPECT_EQ(store.GetInt("RecentWorld"), 0);
}

// Hints are counted per level under a key of their own; a store from before hints has none.
TEST_F(SaveLoadTest, HintsAreCountedPerLevelAndOlderStoresHaveNone) {
    manager->StartSaveLoadManager();
    Win(0, 3, 9);
    EXPECT_EQ(manager->LoadHintsUsed("Forest", 3), 0);
    // Win left the current level at 4. Hints are counted for the level in play, so it has to be
    // set back to 3 first.
    kit.currentWorld->value = 0;
    kit.currentLevel->value = 3;
    manager->CountHintUsed();
    manager->CountHintUsed();
    EXPECT_EQ(store.GetInt("Forest3Hints"), 2);
    EXPECT_EQ(manager->LoadHintsUsed("Forest", 3), 2);
    EXPECT_EQ(manager->LoadHintsUsed("Forest", 2), 0);
    EXPECT_EQ(store.GetInt("Forest3"), 9) << "a hint changes no steps";
}

TEST_F(SaveLoadTest, OneSaveIsOneTransaction) {
    // A save that is still open writes nothing yet: the file only ever holds whole saves.
    engine::StoreTransaction open(store);
    kit.currentWorld->value = 0;
    kit.currentLevel->value = 2;
    kit.levelStepsCount->value = 4;
    manager->SaveLevel();
    EXPECT_TRUE(FileRows().empty());
}

TEST_F(SaveLoadTest, BonusWorldProgressIsReadBackAfterARestart) {
    // Two bonus wins leave level 3 as the next one. Progress goes under the bonus world's own key,
    // ForestBonus, so the main world must not appear to have been started.
    Win(0, 1, 3, true);
    Win(0, 2, 3, true);
    manager->LoadWorldLevelsData();
    EXPECT_TRUE(kit.bonusWorld->value);
    EXPECT_EQ(kit.currentLevel->value, 3);
    EXPECT_EQ(kit.furthestLevelInThisWorld->value, 3);
    EXPECT_EQ(store.GetInt("ForestBonus2"), 3);
    EXPECT_FALSE(store.HasKey("Forest"));
}

TEST_F(SaveLoadTest, UnreadableStoredValuesLoadTheirDefaultWithOneWarningAndStayStored) {
    struct Case {
        const char* key;
        engine::StoredValue stored;
        const char* what;  // the variable read
        int expected;
    };
    // The numbers sit just outside their ranges. With two worlds, index 2 is already too high.
    // Forest has 20 levels and 21 is allowed for a finished world, so 22 is the first bad value,
    // and 0 lies below the first level.
    const Case cases[] = {
        {"Input", std::string("two"), "input", 2},
        {"Music", std::string("{}"), "music", 1},
        {"RecentWorld", 5, "world", 0},
        {"RecentWorld", -1, "world", 0},
        {"FarthestWorld", 2, "furthest world", 0},
        {"ForestCurrent", 22, "level", 1},
        {"ForestCurrent", 0, "level", 1},
        {"Forest", std::string("x"), "furthest level", 1},
        {"bonusWorld", 1, "bonus", 0},  // with RecentWorld 1 below: Desert has no bonus world
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        store.DeleteAll();
        if (std::string(c.key) == "bonusWorld") store.SetInt("RecentWorld", 1);
        // The store has separate setters for integers and strings, so the value goes in under the
        // type it holds; text under an integer key is part of what is tested.
        if (auto* i = std::get_if<int32_t>(&c.stored))
            store.SetInt(c.key, *i);
        else
            store.SetString(c.key, std::get<std::string>(c.stored));
        engine::LogCapture log;
        manager->LoadOptions();
        manager->LoadWorldLevelsData();
        std::map<std::string, int> read = {{"input", kit.inputType->value},
                                           {"music", kit.musicOn->value},
                                           {"world", kit.currentWorld->value},
                                           {"furthest world", kit.furthestWorldReached->value},
                                           {"level", kit.currentLevel->value},
                                           {"furthest level", kit.furthestLevelInThisWorld->value},
                                           {"bonus", kit.bonusWorld->value ? 1 : 0}};
        EXPECT_EQ(read[c.what], c.expected);
        auto warnings = log.Texts(engine::LogLevel::Warning);
        // Exactly one, so a bad value must not set off further warnings from the reads that depend
        // on it. RecentWorld and ForestCurrent each appear twice in the table within one engine
        // run, so a different bad value under the same key must warn again.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(std::string("\"") + c.key + "\""), std::string::npos)
            << warnings[0];
        EXPECT_TRUE(store.HasKey(c.key)) << "left as it is";
        // Read again, as each visit to the home screen does: said once a run.
        manager->LoadOptions();
        manager->LoadWorldLevelsData();
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    }
}

TEST_F(SaveLoadTest, UnreadableListsVectorAndLanguageFallBack) {
    // Four kinds of damage: JSON cut short, a list of numbers where names belong, text that is not
    // JSON, and an index of 9 when there are two languages.
    store.SetString("BoxPosition", "{\"x\":1.5");
    store.SetString("colors-OwnedColors", "{\"items\":[1,2]}");
    store.SetString("colors-SpecialColors", "not json");
    store.SetInt("Lang", 9);
    engine::LogCapture log;
    manager->StartSaveLoadManager();
    const size_t warned = log.Texts(engine::LogLevel::Warning).size();
    manager->StartSaveLoadManager();  // the game starts it, then its home screen does
    // Compared with the first count instead of a fixed number: what matters is that the second
    // start adds none.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), warned);
    EXPECT_EQ(kit.fourButtonBoxPosition->value, (engine::Vec2{0, 0}));
    EXPECT_EQ(kit.userSettings->ownedColors, (std::vector<std::string>{"Original", "Night"}));
    EXPECT_TRUE(kit.userSettings->specialColors.empty());
    EXPECT_NE(kit.currentLanguage->held.get(), nullptr);
    for (const char* key :
         {"\"BoxPosition\"", "\"colors-OwnedColors\"", "\"colors-SpecialColors\"", "\"Lang\""}) {
        // Each key is looked for with its quotes, in whichever warning holds it, so the order of
        // the warnings does not matter.
        bool named = false;
        for (const auto& w : log.Texts(engine::LogLevel::Warning))
            named = named || w.find(key) != std::string::npos;
        EXPECT_TRUE(named) << key;
    }
    // A box position written by any serializer reads back.
    store.SetString("BoxPosition", "{\"y\": -2, \"x\": 3.25e0}");
    manager->LoadOptions();
    EXPECT_EQ(kit.fourButtonBoxPosition->value, (engine::Vec2{3.25f, -2}));
}

TEST_F(SaveLoadTest, PlayedBeforeFollowsRecentWorldOnly) {
    EXPECT_FALSE(manager->CheckPlayedPreviously());
    store.SetInt("CurrentLevel", 1);
    EXPECT_FALSE(manager->CheckPlayedPreviously());
    store.SetInt("RecentWorld", 1);
    EXPECT_TRUE(manager->CheckPlayedPreviously()) << "even with RecentWorld = CurrentLevel = 1";
    store.DeleteAll();
    // The key's presence decides, not its value: world 0 is a real world and counts as played.
    store.SetInt("RecentWorld", 0);
    EXPECT_TRUE(manager->CheckPlayedPreviously());
}

TEST_F(SaveLoadTest, ClearSaveEmptiesTheStoreAndResetsProgress) {
    WinAll(*forest, 0, 5);
    engine::LogCapture log;
    manager->ClearSave();
    EXPECT_TRUE(log.Contains(SaveLoadManager::kReset));
    EXPECT_TRUE(FileRows().empty());
    EXPECT_EQ(kit.currentLevel->value, 1);
    manager->StartSaveLoadManager();
    // Forest had been won completely, so its reward palettes would return here if step counts had
    // survived the clearing.
    EXPECT_EQ(kit.userSettings->ownedColors, (std::vector<std::string>{"Original", "Night"}));
}

TEST_F(SaveLoadTest, LevelSelectReadsOfALevelBeyondItsWorldFallBack) {
    // Desert has 8 levels, so 9 is accepted as finished and 10 is the first value to fall back to
    // 1. The fallback also reaches the kit's current level, not just the returned number.
    store.SetInt("DesertCurrent", 9);  // finished: one past the last level
    EXPECT_EQ(manager->CurrentLevel("Desert"), 9);
    store.SetInt("DesertCurrent", 10);
    engine::LogCapture log;
    EXPECT_EQ(manager->CurrentLevel("Desert"), 1);
    EXPECT_EQ(kit.currentLevel->value, 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    // ForestBonus is not in the kit's list of worlds; it can be reached only through Forest, and
    // its key must still be recognised.
    store.SetInt("ForestBonusCurrent", 4);
    EXPECT_EQ(manager->CurrentLevel("ForestBonus"), 4);
}

TEST_F(SaveLoadTest, OneManagerServesTheRunAcrossSceneLoads) {
    engine.scenes().Register(0, [](engine::Engine& e) { e.CreateObject("menu"); });
    // Loading a scene must not replace the manager, and installing again must return the existing
    // one, since callers may hold references to it.
    engine.scenes().LoadImmediately(0);
    runner.AdvanceFrames(1);
    EXPECT_EQ(&engine.Get<SaveLoadManager>(), manager);
    EXPECT_EQ(&InstallSaveLoadManager(engine, kit), manager);
}

TEST_F(SaveLoadTest, LanguageOutsideTheListIsNotSaved) {
    // Created as an asset but never added to the language list. Lang stores a position in that
    // list, so there is no number to write, and the key stays absent.
    auto& stranger = engine.assets().Create<Language>("xx");
    kit.currentLanguage->held = &stranger;
    engine::LogCapture log;
    manager->SaveLanguage();
    EXPECT_TRUE(log.Contains(SaveLoadManager::kBadLanguage));
    EXPECT_FALSE(store.HasKey("Lang"));
}

TEST(SaveLoadInstance, AManagerAskedForBeforeOneIsInstalledServesTheRunsKit) {
    engine::Engine engine;
    engine.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
    // The kit is created before the manager is first asked for, which lets the manager find it and
    // stay silent. A later install then returns this same manager.
    ProgressKit& kit = CreateProgressKit(engine, nullptr, nullptr, nullptr, nullptr);
    engine::LogCapture log;
    SaveLoadManager& made = engine.Get<SaveLoadManager>();
    EXPECT_EQ(&made.kit(), &kit);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(&InstallSaveLoadManager(engine, kit), &made);
}

TEST(SaveLoadInstance, WithoutAKitTheManagerWarnsAndSavesNothingOfIt) {
    engine::Engine engine;
    auto& store = engine.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
    engine::LogCapture log;
    SaveLoadManager& made = engine.Get<SaveLoadManager>();
    EXPECT_TRUE(log.Contains(SaveLoadManager::kSpawnedWarning));
    // With a kit, SaveOptions writes Input. Without one, both calls must return without touching
    // the store, and the manager stays the engine's only instance.
    made.SaveOptions();
    made.StartSaveLoadManager();
    EXPECT_FALSE(store.HasKey("Input"));
    EXPECT_EQ(&engine.Get<SaveLoadManager>(), &made);
}

}  // namespace
}  // namespace tandem
