// Pictures of every menu screen, in English and in the two right-to-left languages, taken from the
// real game in a window under Xvfb. scripts/menu_screens.sh runs this with TANDEM_SCREENS_DIR set
// to write them into docs/screens; otherwise they go to a temporary folder and are only checked
// for having been drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/desktop/sqlite_store.hpp"
#include "png_file.hpp"
#include "xvfb_run.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Result;

// The screens in the order the tour visits them.
const std::vector<std::string> kScreens = {"splash",          "home",     "worlds",
                                           "levels",          "palettes", "options",
                                           "delete_question", "play",     "play_options"};

struct MenuScreens : testing::XvfbTest,
                     ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(MenuScreens, EveryScreenIsDrawn) {
    auto [language, index] = GetParam();
    fs::path out =
        std::getenv("TANDEM_SCREENS_DIR") ? fs::path(std::getenv("TANDEM_SCREENS_DIR")) : dir;
    fs::create_directories(out);
    auto file = [&](const std::string& screen) {
        return (out / ("menu_" + screen + "_" + language + ".png")).string();
    };
    std::string save = (dir / "save.sqlite").string();
    {
        // A returning player half-way through the first world, in `language`.
        SqliteStore store(save);
        store.SetInt("Lang", index);
        store.SetInt("RecentWorld", 0);
        store.SetInt("FarthestWorld", 1);
        store.SetInt("Meadow", 6);
        store.SetInt("MeadowCurrent", 6);
        for (int level = 1; level <= 5; ++level)
            store.SetInt("Meadow" + std::to_string(level), 6 + level);
    }
    std::string away = "touch move 2 2\n";  // the pointer off the controls, for clean pictures
    std::string script =
        "wait seconds 1.6\nscreenshot " + file("splash") + "\nwait seconds 6\nscreenshot " +
        file("home") + "\n" + "click " + testing::WindowPoint(0, -163) + "\n" + away +
        "wait seconds 1.4\n" + "screenshot " + file("worlds") + "\n" + "click " +
        testing::WindowPoint(0, 20) + "\n" + away + "wait seconds 1.4\nscreenshot " +
        file("levels") + "\n" + "key Escape\nwait seconds 1.2\nkey Escape\nwait seconds 1.2\n" +
        "click " + testing::WindowPoint(0, -357) + "\n" + away + "wait seconds 1.4\n" +
        "screenshot " + file("palettes") + "\nkey Escape\nwait seconds 1.2\n" + "click " +
        testing::WindowPoint(0, -551) + "\n" + away + "wait seconds 1.4\n" + "screenshot " +
        file("options") + "\n" + "click " + testing::WindowPoint(0, -455) + "\n" + away +
        "wait seconds 1.2\nscreenshot " + file("delete_question") + "\n" +
        "key Escape\nwait seconds 1.2\nkey Escape\nwait seconds 1.2\n" + "click " +
        testing::WindowPoint(0, 61) + "\n" + away + "wait seconds 3\n" + "screenshot " +
        file("play") + "\n" + "click " + testing::WindowPoint(-256, 846) + "\n" + away +
        "wait seconds 0.5\nscreenshot " + file("play_options") + "\nquit\n";
    fs::path scriptFile = WriteScript("tour.script", testing::ScreenshotsOnTheirOwnFrames(script));
    RUN_IN_XVFB(r, {"--save", save, "--time-url", "", "--script", scriptFile.string()});
    for (const std::string& screen : kScreens) {
        auto png = testing::ReadPng(file(screen));
        ASSERT_TRUE(png) << file(screen) << " was not written";
        EXPECT_EQ(png->width, 540);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuScreens,
                         ::testing::Values(std::pair{"en", 0}, std::pair{"ar", 1},
                                           std::pair{"he", 2}),
                         [](const auto& test) { return std::string(test.param.first); });

}  // namespace
}  // namespace engine
