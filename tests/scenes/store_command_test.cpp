/*
 * Runs the program's store command as a separate process on different save paths and compares its
 * exit code and printed text. One file comes from the game's own save calls, one is written key by
 * key, one is absent and one is plain text. A readable store, or none at all, gives exit code 0; a
 * file of another kind gives 2.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "backend/desktop/sqlite_store.hpp"
#include "progress/progress_fixture.hpp"
#include "support/tool_run.hpp"

namespace tandem {
namespace {

using testing_support::RunTool;

struct StoreCommand : ::testing::Test, testing::ProgressScene {};

TEST_F(StoreCommand, PrintsEveryKeyOfAWonLevelSortedWithTypeAndValue) {
    manager->StartSaveLoadManager();
    Win(0, 1, 7);
    manager->SaveOptions();
    manager->SaveLanguage();
    kit.userSettings->AddPaletteToOwned("Free", false);
    manager->SaveSpecialColors();
    manager->SaveCurrentColor();
    auto run = RunTool(TANDEM_BINARY, {"store", "--save", savePath});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // Rows are in byte order, so capitals come before small letters: SFX stands before bonusWorld,
    // and colors-SpecialColors before colors-equipped. The 7 passed to Win appears under Forest1.
    EXPECT_EQ(run.out,
              "\"BoxPosition\" string \"{\\\"x\\\":0.0,\\\"y\\\":0.0}\"\n"
              "\"FarthestWorld\" int 0\n"
              "\"Forest\" int 2\n"
              "\"Forest1\" int 7\n"
              "\"Forest2\" int 0\n"
              "\"ForestCurrent\" int 2\n"
              "\"Input\" int 2\n"
              "\"Lang\" int 0\n"
              "\"Music\" int 1\n"
              "\"RecentWorld\" int 0\n"
              "\"SFX\" int 1\n"
              "\"bonusWorld\" int 0\n"
              "\"colors-OwnedColors\" string "
              "\"{\\\"items\\\":[\\\"Original\\\",\\\"Night\\\",\\\"Free\\\"]}\"\n"
              "\"colors-SpecialColors\" string \"{\\\"items\\\":[]}\"\n"
              "\"colors-equipped\" string \"Original\"\n");
}

// A key with a NUL byte is shown as its own row, escaped, beside the real key.
TEST_F(StoreCommand, AKeyWithANulByteIsItsOwnRow) {
    {
        // The inner block destroys the store before the tool is run on the same file.
        engine::SqliteStore saved(dir.File("nul.sqlite"));
        saved.SetInt("Meadow", 13);
        // The length 8 counts six letters, the NUL and the x. Without it the string would end at
        // the NUL, and this call would write 2 to Meadow itself.
        saved.SetInt(std::string("Meadow\0x", 8), 2);
    }
    auto run = RunTool(TANDEM_BINARY, {"store", "--save", dir.File("nul.sqlite")});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out, "\"Meadow\" int 13\n\"Meadow\\u0000x\" int 2\n");
}

TEST_F(StoreCommand, NoStoreIsSilentAndNotAStoreIsOneLineWithExitTwo) {
    auto none = RunTool(TANDEM_BINARY, {"store", "--save", dir.File("none.sqlite")});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "");
    std::ofstream(dir.File("notes.txt")) << "shopping list\n";
    auto junk = RunTool(TANDEM_BINARY, {"store", "--save", dir.File("notes.txt")});
    EXPECT_EQ(junk.exitCode, 2);
    // Position 0 means the output begins with this text; more may follow on the same line.
    EXPECT_EQ(junk.out.find("tandem: " + dir.File("notes.txt") + " is not a save store"), 0u)
        << junk.out;
    EXPECT_EQ(std::count(junk.out.begin(), junk.out.end(), '\n'), 1);
}

}  // namespace
}  // namespace tandem
