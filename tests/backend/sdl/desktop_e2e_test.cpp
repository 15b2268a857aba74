// End-to-end runs of the real game binary in a real window under Xvfb, checked through its
// screenshots and its log. Where Xvfb cannot be started the tests are skipped, never passed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/desktop/sqlite_store.hpp"
#include "backend/sdl/desktop_runner.hpp"
#include "harness/showcase_scene.hpp"
#include "png_file.hpp"
#include "xvfb_run.hpp"

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;
using tandem::ShowcaseLayout;

constexpr int kWidth = 540, kHeight = 960;  // the window: half the canvas's reference size
constexpr float kScale = 0.5f;
using testing::Result;
using testing::RunProgram;

struct DesktopEndToEnd : testing::XvfbTest {};

// Window pixels (origin top left) of a rectangle given in canvas units (origin bottom left).
struct PixelBox {
    int left, top, right, bottom;  // right and bottom exclusive
};
PixelBox ToPixels(Rect r) {
    return {int(std::lround(r.x * kScale)), int(std::lround(kHeight - r.yMax() * kScale)),
            int(std::lround(r.xMax() * kScale)), int(std::lround(kHeight - r.y * kScale))};
}

std::array<int, 4> Bytes(Color c) {
    auto b = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

int Distance(std::array<int, 4> a, std::array<int, 4> b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// The first and last columns inside `box` that hold text ink (pixels far from the panel colour).
std::pair<int, int> InkColumns(const testing::PngFile& png, PixelBox box) {
    auto panel = Bytes(ShowcaseLayout::kPanel);
    int first = box.right, last = box.left - 1;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (Distance(png.At(x, y), panel) > 90) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST_F(DesktopEndToEnd, ShowcaseScreenshotShowsTheSceneAndAlignedText) {
    fs::path shot = dir / "showcase.png";
    RUN_IN_XVFB(r, {"--scene", "showcase", "--frames", "5", "--screenshot", shot.string()});
    auto png = testing::ReadPng(shot.string());
    ASSERT_TRUE(png) << "no readable PNG at " << shot;
    EXPECT_EQ(png->width, kWidth);
    EXPECT_EQ(png->height, kHeight);

    // Not blank: the board, the sky, the canvas make many colours.
    std::set<uint32_t> colours;
    for (size_t i = 0; i < png->rgba.size(); i += 4)
        colours.insert(png->rgba[i] << 16 | png->rgba[i + 1] << 8 | png->rgba[i + 2]);
    EXPECT_GT(colours.size(), 500u);

    // The sky's gradient: its top colour at the top edge, its ground colour at the bottom.
    EXPECT_LE(Distance(png->At(4, 1), Bytes(ShowcaseLayout::kSkyTop)), 12);
    EXPECT_LE(Distance(png->At(4, kHeight - 2), Bytes(ShowcaseLayout::kSkyBottom)), 12);
    EXPECT_LE(Distance(png->At(kWidth - 4, kHeight / 2), Bytes(ShowcaseLayout::kSkyHorizon)), 24);

    // Latin text starts at its box's left edge; Arabic and Hebrew, right-aligned and laid out
    // right to left, end at their box's right edge.
    struct Line {
        const char* name;
        Rect box;
        bool rightToLeft;
    };
    const Line lines[] = {{"Latin", ShowcaseLayout::kLatinBox, false},
                          {"Arabic", ShowcaseLayout::kArabicBox, true},
                          {"Hebrew", ShowcaseLayout::kHebrewBox, true}};
    for (const Line& line : lines) {
        PixelBox box = ToPixels(line.box);
        auto [first, last] = InkColumns(*png, box);
        ASSERT_LT(first, last) << line.name << ": no ink";
        if (line.rightToLeft) {
            EXPECT_LE(box.right - 1 - last, 4) << line.name;
            EXPECT_GT(first - box.left, 100) << line.name;
        } else {
            EXPECT_LE(first - box.left, 4) << line.name;
            EXPECT_GT(box.right - 1 - last, 100) << line.name;
        }
    }
}

TEST_F(DesktopEndToEnd, AScriptedClickFlipsTheToggle) {
    Rect toggle = ShowcaseLayout::kToggleRect;
    Vec2 centre = toggle.center() * kScale;  // window pixels from the bottom left
    fs::path before = dir / "before.png", after = dir / "after.png";
    std::ostringstream script;
    script << "wait frames 3\nscreenshot " << before.string() << "\n"
           << "click " << centre.x << " " << centre.y << "\n"
           << "wait frames 3\nscreenshot " << after.string() << "\nwait frames 1\nquit\n";
    fs::path file = WriteScript("toggle.txt", script.str());
    RUN_IN_XVFB(r, {"--scene", "showcase", "--script", file.string()});
    EXPECT_EQ(r.err.find("showcase toggle: off"), std::string::npos) << r.err;
    size_t on = r.err.find("showcase toggle: on");
    EXPECT_NE(on, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("showcase toggle: on", on + 1), std::string::npos) << "flipped twice";

    // The check mark shows in the middle of the box only after the click.
    auto first = testing::ReadPng(before.string()), second = testing::ReadPng(after.string());
    ASSERT_TRUE(first && second);
    int x = int(centre.x), y = kHeight - 1 - int(centre.y);
    std::array<int, 4> check = Bytes({0.15f, 0.75f, 0.35f, 1});
    EXPECT_GT(Distance(first->At(x, y), check), 150);
    EXPECT_LE(Distance(second->At(x, y), check), 12);
}

// The game itself, played through its input schemes with the mouse as a player would: the first
// level of the first world, solved by the game's own solver, then the home button.
struct PlayedWithTheMouse : DesktopEndToEnd {
    // The first level's shortest move list, as `tandem solve` prints it.
    std::vector<std::string> Solution() {
        std::string level = std::string(TANDEM_SOURCE_DIR) + "/content/levels/meadow/01.png";
        Result solved = RunProgram({TANDEM_BINARY, "solve", level}, dir);
        EXPECT_EQ(solved.status, 0) << solved.err;
        std::istringstream words(solved.out.substr(solved.out.find("moves") + 5));
        std::vector<std::string> moves;
        for (std::string m; words >> m;) moves.push_back(m);
        return moves;
    }
    // A store that chooses the input scheme.
    fs::path Store(int inputType) {
        fs::path file = dir / "save.db";
        SqliteStore(file.string()).SetInt("Input", inputType);
        return file;
    }
    // Plays `moves` (each turned into script lines by `gesture`), takes a picture of the next
    // level, presses home and takes one of the cover half-way; checks what the store learnt.
    void Play(int inputType, const std::function<std::string(const std::string&)>& gesture) {
        std::vector<std::string> moves = Solution();
        ASSERT_FALSE(moves.empty());
        fs::path store = Store(inputType);
        std::ostringstream script;
        // The game opens on the menu: past the splash, a new player's play button starts level 1.
        script << "wait seconds 8\nclick 270 413\n";
        script << "wait seconds 4\n";  // the cover, the board's pause, the board and the turn-in
        for (const std::string& m : moves) script << gesture(m) << "wait seconds 1.5\n";
        // Victory pause, the old board leaving, the board's pause, the next board.
        script << "wait seconds 4\nscreenshot " << (dir / "hud.png").string() << "\n"
               << "click 57 903\nwait seconds 0.35\nscreenshot " << (dir / "cover.png").string()
               << "\nwait seconds 2\nquit\n";
        fs::path file = WriteScript("play.txt", script.str());
        RUN_IN_XVFB(r, {"--save", store.string(), "--script", file.string()});
        SqliteStore saved(store.string());
        EXPECT_EQ(saved.GetInt("Meadow1"), static_cast<int>(moves.size())) << r.err;
        EXPECT_EQ(saved.GetInt("MeadowCurrent"), 2) << "the next level is the current one";
        for (const char* picture : {"hud.png", "cover.png"})
            EXPECT_TRUE(testing::ReadPng((dir / picture).string())) << picture;
        // Half-way through the cover, the middle of the window is covered, its corners are not.
        auto cover = testing::ReadPng((dir / "cover.png").string());
        ASSERT_TRUE(cover);
        std::array<int, 4> ink = Bytes({0.16f, 0.18f, 0.26f, 1});
        EXPECT_LE(Distance(cover->At(kWidth / 2, kHeight / 2), ink), 30);
        EXPECT_GT(Distance(cover->At(5, kHeight - 5), ink), 60);
    }
};

TEST_F(PlayedWithTheMouse, SwipeScheme) {
    // A vertical drag on the right half turns red, on the left half blue; up is forward.
    Play(1, [](const std::string& m) {
        int x = m[0] == 'R' ? 400 : 140;
        int from = m[1] == '+' ? 400 : 520, to = m[1] == '+' ? 520 : 400;
        std::ostringstream s;
        s << "touch down " << x << " " << from << "\nwait frames 2\ntouch move " << x << " "
          << (from + to) / 2 << "\nwait frames 2\ntouch move " << x << " " << to
          << "\nwait frames 2\ntouch up " << x << " " << to << "\n";
        return s.str();
    });
}

TEST_F(PlayedWithTheMouse, FourKeyBox) {
    // The box sits at the bottom middle: red's keys on the right, forward on top.
    Play(2, [](const std::string& m) {
        int x = m[0] == 'R' ? 325 : 215, y = m[1] == '+' ? 275 : 165;
        return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    });
}

TEST_F(DesktopEndToEnd, ClosingTheWindowEndsTheRunCleanly) {
    // "quit" sends the window's close event; the run ends without --frames, with status 0.
    fs::path file = WriteScript("close.txt", "wait frames 2\nquit\n");
    RUN_IN_XVFB(r, {"--scene", "showcase", "--script", file.string()});
    EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;
}

TEST_F(DesktopEndToEnd, AScriptRunEndsWhenItsScriptHasEnded) {
    // No "quit" and no --frames: the window closes one frame after the last action, as a
    // headless run ends (it used to stay open until killed).
    fs::path file = WriteScript("ends.txt", "wait frames 3\nkey R\n");
    std::string level =
        std::string(TANDEM_SOURCE_DIR) + "/content/levels/samples/01_open_field.png";
    RUN_IN_XVFB(r, {"--level", level, "--script", file.string()});
}

TEST_F(DesktopEndToEnd, F12SavesIntoThePicturesFolderAndF11TakesTheWholeScreen) {
    fs::path pictures = dir / "Pictures";  // made when the first picture is saved
    fs::path full = dir / "full.png";
    fs::path file = WriteScript("keys.txt",
                                "wait frames 2\nkey F12\nwait frames 2\nkey F11\n"
                                "wait frames 5\nscreenshot " +
                                    full.string() + "\nwait frames 1\nquit\n");
    bool skipped = false;
    Result r = RunInXvfb({"--scene", "showcase", "--script", file.string()}, skipped,
                         {"XDG_PICTURES_DIR=" + pictures.string()});
    if (skipped) GTEST_SKIP() << "no X server here (xvfb-run, Xvfb)";
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(pictures)) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".png");
    EXPECT_NE(r.err.find("screenshot saved to " + saved[0].string()), std::string::npos) << r.err;
    auto picture = testing::ReadPng(saved[0].string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, kWidth);
    // Fullscreen: the window is as large as the X screen (without a window manager the
    // server does not repaint it, so only its size is checked).
    auto whole = testing::ReadPng(full.string());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, 1280);
    EXPECT_EQ(whole->height, 1024);
}

TEST_F(DesktopEndToEnd, BadScriptsAndUnwritableScreenshotsFailWithTheirName) {
    fs::path script = WriteScript("bad.txt", "wait frames 1\njump 3\n");
    bool skipped = false;
    Result bad = RunInXvfb({"--scene", "showcase", "--script", script.string()}, skipped);
    if (skipped) GTEST_SKIP() << "no X server here (xvfb-run, Xvfb)";
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find(script.string() + ":2:"), std::string::npos) << bad.err;

    fs::path shot = dir / "missing-folder" / "shot.png";
    Result unwritable =
        RunInXvfb({"--scene", "showcase", "--frames", "1", "--screenshot", shot.string()}, skipped);
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_NE(unwritable.err.find(shot.string()), std::string::npos) << unwritable.err;
}

TEST_F(DesktopEndToEnd, WithoutADisplayItSaysSoInOneLine) {
    Result r = RunProgram({TANDEM_BINARY, "--scene", "showcase", "--frames", "1"}, dir,
                          {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.err, std::string(kNoDisplayMessage) + "\n");
}

}  // namespace
}  // namespace engine
