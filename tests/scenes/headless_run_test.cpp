// Headless runs of the game binary honour the options they take: a script drives the game's
// input (screenshots drawn offscreen: tests/backend/sdl/offscreen_screenshot_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/temp_dir.hpp"
#include "support/tool_run.hpp"

namespace {

using testing_support::TempDir;
using testing_support::ToolRun;

ToolRun Tandem(const std::vector<std::string>& args, const std::string& environment = "") {
    return testing_support::RunTool(TANDEM_BINARY, args, environment);
}

TEST(HeadlessRun, AScriptPlaysTheFirstLevelWithTheKeyboardAndTheStoreKeepsTheWin) {
    TempDir dir;
    ToolRun solved =
        Tandem({"solve", std::string(TANDEM_SOURCE_DIR) + "/content/levels/meadow/01.png"});
    ASSERT_EQ(solved.exitCode, 0) << solved.out;
    std::istringstream moves(solved.out.substr(solved.out.find("moves") + 5));
    const std::map<std::string, std::string> keys = {
        {"R+", "E"}, {"R-", "D"}, {"B+", "Q"}, {"B-", "A"}};
    std::ostringstream script;
    // The game opens on the menu: past the splash, Enter picks the play button and presses it.
    script << "wait frames 420\nkey Enter\nwait frames 2\nkey Enter\n";
    script << "wait frames 300\n";  // the cover, the board's pause, the board and the turn-in
    int count = 0;
    for (std::string m; moves >> m; ++count) script << "key " << keys.at(m) << "\nwait frames 60\n";
    script << "wait frames 60\n";
    std::string file = dir.File("keys.txt"), save = dir.File("save.db");
    std::ofstream(file) << script.str();

    ToolRun run = Tandem({"--headless", "--save", save, "--script", file});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // A fresh game owns its starting palettes as its progress says: nothing to correct, and
    // the log's notes stay off the player's terminal.
    EXPECT_EQ(run.out.find("owned colors"), std::string::npos) << run.out;
    ToolRun store = Tandem({"store", "--save", save});
    EXPECT_NE(store.out.find("\"Meadow1\" int " + std::to_string(count)), std::string::npos)
        << store.out;
}

}  // namespace
