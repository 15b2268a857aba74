// The menus end to end: the real game binary in a real window under Xvfb, driven by scripted
// clicks and by the keyboard alone, from the splash to level 1 and back home, checked through
// its screenshots. Where Xvfb cannot be started the tests are skipped, never passed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "backend/desktop/sqlite_store.hpp"
#include "png_file.hpp"
#include "xvfb_run.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Result;

// Takes a pixel as PngFile::At gives it, red, green, blue, alpha, and ignores the alpha. The low
// blue limit is what rules out white and pale grey: 255, 200, 50 passes, while 255, 255, 255 fails
// on blue alone.
bool IsAccentYellow(std::array<int, 4> p) {
    return p[0] > 200 && p[1] > 150 && p[2] < 110;
}
// Cannot overlap with IsAccentYellow, since red needs green below 130 and yellow needs it above
// 150. An orange such as 220, 140, 60 is neither.
bool IsRed(std::array<int, 4> p) {
    return p[0] > 190 && p[1] < 130 && p[2] < 130;
}

// Each test seeds a save with Store, writes a script, runs the game on both and ends with
// ExpectTour. The link between script and check is the file names: a script must leave home.png,
// levels.png, play.png and back.png in dir.
struct MenuEndToEnd : testing::XvfbTest {
    // A returning player whose first world stands at level 1.
    std::string Store() {
        std::string path = (dir / "save.sqlite").string();
        // The store is local to this function, so it is destroyed before the path reaches the
        // caller and the game starts on the same file.
        SqliteStore store(path);
        store.SetInt("RecentWorld", 0);
        store.SetInt("FarthestWorld", 0);
        store.SetInt("Meadow", 1);
        store.SetInt("MeadowCurrent", 1);
        return path;
    }
    // A picture that cannot be read is a non-fatal failure and comes back as an empty PngFile,
    // width 0 with no pixels, so the caller goes on and can name other missing pictures in the
    // same run.
    testing::PngFile Shot(const std::string& name) {
        auto png = testing::ReadPng((dir / name).string());
        EXPECT_TRUE(png) << name << " was not written";
        return png ? *png : testing::PngFile{};
    }
    // ASSERT_GT returns from this helper only, not from the test that called it, so both tests
    // call it as their last step.
    void ExpectTour() {
        // Home: the play button's accent; the play scene: the four-key box's red keys; home again.
        testing::PngFile home = Shot("home.png"), play = Shot("play.png"), back = Shot("back.png");
        // Stops here when home.png is missing, because At does no bounds check and would read from
        // an empty vector.
        ASSERT_GT(home.width, 0);
        // At counts rows from the top, so 960 - 510 reads row 450, at column 270.
        EXPECT_TRUE(IsAccentYellow(home.At(270, 960 - 510))) << "home";
        testing::PngFile levels = Shot("levels.png");
        // The same pixel that was yellow at home must have changed, which shows that the input
        // really left the home screen. Without this, a game that ignored every click could still
        // pass the two home checks.
        EXPECT_FALSE(IsAccentYellow(levels.At(270, 960 - 510))) << "level select";
        EXPECT_TRUE(IsRed(play.At(325, 685))) << "play scene";
        EXPECT_TRUE(IsAccentYellow(back.At(270, 960 - 510))) << "back home";
    }
};

TEST_F(MenuEndToEnd, ClicksLeadFromTheSplashToLevelOneAndBackHome) {
    std::string save = Store();
    // The first wait outlasts the splash, and the later ones give each screen time to appear
    // before the next click or picture. The points for the worlds button and the first card, (0,
    // -163) and (0, 20), are also used in menu_screens_test.cpp, so a layout change affects both.
    fs::path script = WriteScript(
        "clicks.script", testing::ScreenshotsOnTheirOwnFrames("wait seconds 8\n"
                                                              "screenshot " +
                                                              (dir / "home.png").string() +
                                                              "\n"
                                                              "click " +
                                                              testing::WindowPoint(0, -163) +
                                                              "\n"  // worlds
                                                              "wait seconds 2\n"
                                                              "click " +
                                                              testing::WindowPoint(0, 20) +
                                                              "\n"  // the first world's card
                                                              "wait seconds 2\n"
                                                              "screenshot " +
                                                              (dir / "levels.png").string() +
                                                              "\n"
                                                              "click " +
                                                              testing::WindowPoint(-220, 50) +
                                                              "\n"  // level 1
                                                              "wait seconds 3\n"
                                                              "screenshot " +
                                                              (dir / "play.png").string() +
                                                              "\n"
                                                              "click " +
                                                              testing::WindowPoint(-420, 870) +
                                                              "\n"  // the home button
                                                              "wait seconds 3\n"
                                                              "screenshot " +
                                                              (dir / "back.png").string() +
                                                              "\n"
                                                              "quit\n"));
    RUN_IN_XVFB(r, {"--save", save, "--time-url", "", "--script", script.string()});
    // Must follow the run, as the game itself writes the pictures while it plays the script.
    ExpectTour();
}

TEST_F(MenuEndToEnd, TheKeyboardAloneLeadsFromTheSplashToLevelOneAndBackHome) {
    std::string save = Store();
    // Every Enter depends on the focus order: on each of the three pages the first Down lands on
    // the control before the wanted one and the second on the target, so a control added ahead of
    // it would make Enter open something else. The two frames after each Down keep the presses
    // apart. Escape takes the place of the home button on the way back.
    fs::path script = WriteScript(
        "keys.script",
        testing::ScreenshotsOnTheirOwnFrames("wait seconds 8\n"
                                             "screenshot " +
                                             (dir / "home.png").string() +
                                             "\n"
                                             "key Down\nwait frames 2\n"  // continue
                                             "key Down\nwait frames 2\n"  // worlds
                                             "key Enter\nwait seconds 1.5\n"
                                             "key Down\nwait frames 2\n"  // back
                                             "key Down\nwait frames 2\n"  // the world's card
                                             "key Enter\nwait seconds 1.5\n"
                                             "screenshot " +
                                             (dir / "levels.png").string() +
                                             "\n"
                                             "key Down\nwait frames 2\n"  // back
                                             "key Down\nwait frames 2\n"  // level 1
                                             "key Enter\nwait seconds 3\n"
                                             "screenshot " +
                                             (dir / "play.png").string() +
                                             "\n"
                                             "key Escape\nwait seconds 3\n"
                                             "screenshot " +
                                             (dir / "back.png").string() +
                                             "\n"
                                             "quit\n"));
    RUN_IN_XVFB(r, {"--save", save, "--time-url", "", "--script", script.string()});
    // The same four file names let the keyboard route be held to the same pixels as the clicks.
    ExpectTour();
}

}  // namespace
}  // namespace engine
