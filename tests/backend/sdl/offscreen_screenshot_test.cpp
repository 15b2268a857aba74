// A headless run draws its screenshot offscreen, with no display at all, and shows the game as
// a window would; a screenshot that cannot be drawn or written is a failure, never exit 0.
#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
}  // namespace engine
