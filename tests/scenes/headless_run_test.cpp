// Headless runs of the game binary honour the options they take: a script drives the game's
// input, a screenshot is drawn offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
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

// A run that draws through the system GL driver keeps the sanitizer's checks but not its leak
// check, which the driver's unloaded library defeats.
const std::string kWithoutLeakCheck = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\"";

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
    ToolRun store = Tandem({"store", "--save", save});
    EXPECT_NE(store.out.find("\"Meadow1\" int " + std::to_string(count)), std::string::npos)
        << store.out;
}

TEST(HeadlessRun, AScreenshotIsDrawnOffscreen) {
    TempDir dir;
    std::string picture = dir.File("shot.png");
    // Drawing loads the system's OpenGL driver, which leaks a few bytes from a library it has
    // unloaded by exit (no suppression can name it): under the sanitizers the game keeps every
    // check but the leak check. The game's own code is leak-checked by the in-process tests.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string options = std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0";
    ToolRun run = testing_support::RunTool(
        "env", {options, TANDEM_BINARY, "--headless", "--level",
                std::string(TANDEM_SOURCE_DIR) + "/content/levels/samples/01_open_field.png",
                "--frames", "30", "--screenshot", picture},
               kWithoutLeakCheck);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream png(picture, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

}  // namespace
