// A headless run draws its screenshot offscreen, with no display at all, and shows the game as
// a window would; a screenshot that cannot be drawn or written is a failure, never exit 0.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "png_file.hpp"
#include "support/temp_dir.hpp"
#include "xvfb_run.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Result;
using testing::RunProgram;

const std::set<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

std::string Level(const std::string& name) {
    return std::string(TANDEM_SOURCE_DIR) + "/content/levels/" + name;
}

// Pixels close to a pawn's colour: strongly red, or strongly blue.
int CountPixels(const testing::PngFile& png, bool red) {
    int count = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            auto p = png.At(x, y);
            int main = red ? p[0] : p[2], other = red ? p[2] : p[0];
            if (main > 150 && other < 90 && p[1] < 90) ++count;
        }
    return count;
}

TEST(OffscreenScreenshot, AHeadlessRunDrawsTheBoardAtTheAskedSize) {
    testing_support::TempDir dir;
    std::string shot = dir.File("shot.png");
    Result r = RunProgram({TANDEM_BINARY, "--headless", "--level", Level("meadow/01.png"),
                           "--window", "390x844", "--frames", "120", "--screenshot", shot},
                          dir.path, kNoDisplay);
    ASSERT_EQ(r.status, 0) << r.err;
    auto png = testing::ReadPng(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 390);
    EXPECT_EQ(png->height, 844);
    // Both pawns show (each a few hundred pixels of its colour), and the HUD's count above.
    EXPECT_GT(CountPixels(*png, true), 400);
    EXPECT_GT(CountPixels(*png, false), 400);
}

// Files other than ordinary ones are refused before the run (a pipe would wait for a reader for
// ever, a device takes what it is given), with the file and the reason on one line.
TEST(OffscreenScreenshot, TargetsThatAreNotFilesInAFolderAreRefused) {
    testing_support::TempDir dir;
    std::string fifo = dir.File("pipe.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "it is not an ordinary file (a device, pipe or socket)"},
        {"/dev/full", "it is not an ordinary file (a device, pipe or socket)"},
        {dir.path.string(), "it is a folder"},
        {dir.File("missing/shot.png"), "folder " + dir.File("missing") + " does not exist"},
    };
    for (const auto& [target, problem] : cases) {
        Result r =
            RunProgram({TANDEM_BINARY, "--headless", "--frames", "1", "--screenshot", target},
                       dir.path, kNoDisplay);
        EXPECT_EQ(r.status, 2) << target;
        EXPECT_NE(r.err.find("tandem: cannot write screenshot " + target + ": " + problem + "\n"),
                  std::string::npos)
            << r.err;
    }
}

// A write that fails half-way (here the file size limit, as a full disk would) exits 2 naming the
// file and the reason, and leaves the file as it was with no part of the new picture beside it.
TEST(OffscreenScreenshot, AFailedWriteLeavesTheOldFileAndExitsTwo) {
    testing_support::TempDir dir;
    std::string shot = dir.File("shot.png");
    std::ofstream(shot) << "the old picture";
    Result r = RunProgram({"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"",
                           TANDEM_BINARY, "--headless", "--frames", "1", "--screenshot", shot},
                          dir.path, kNoDisplay);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("tandem: cannot write screenshot " + shot + ": File too large"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(testing::ReadFile(shot), "the old picture");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"shot.png", "stderr.txt", "stdout.txt"}));
}

}  // namespace
}  // namespace engine
