// The player's own levels in the real menu, headless on the shipped content: a new player who
// saved levels reaches them from the home page, the list names each with its best, and a row
// plays its level in the one-level scene.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "content/level_file.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/storage/memory_store.hpp"
#include "progress/my_levels.hpp"
#include "scenes/game_start.hpp"
#include "scenes/one_level_request.hpp"
#include "scenes/scene_index.hpp"
#include "ui/screens/home_ui.hpp"
#include "ui/screens/my_levels_list.hpp"

namespace tandem {
namespace {

// Levels are saved before Start, so that the menu is built with them already there.
struct MyLevelsMenu : ::testing::Test {
    engine::LogCapture log;
    engine::Engine e;
    engine::HeadlessRunner runner{e};
    GameContent content;
    LevelImage level;
    int oneLevelLoads = 0;

    // Declared after e because its initializer installs into e. The store is thus in place before
    // SaveLevels or Start runs, and the engine owns it.
    engine::KeyValueStore& store =
        e.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());

    void Start() {
        e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
        e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        // Overrides the machine's own locale, so that the English texts expected of the rows do
        // not depend on where the test runs.
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        GameContentLoad load = LoadGameContent(e, std::string(TANDEM_SOURCE_DIR) + "/content");
        ASSERT_TRUE(load.content) << load.error;
        content = std::move(*load.content);
        StartGame(e, content, PlaySceneOptions{}, false, kMenuSceneIndex);
        // Registered after StartGame so that a load of this scene raises the counter, leaving the
        // request to be inspected.
        e.scenes().Register(kOneLevelSceneIndex, [this](engine::Engine&) { ++oneLevelLoads; });
        // Lets the splash end before a test uses the menu.
        runner.AdvanceSeconds(9);
    }
    void SaveLevels() {
        ImageLoad image =
            LoadLevelPng(std::string(TANDEM_SOURCE_DIR) + "/content/levels/meadow/02.png");
        ASSERT_TRUE(image.image);
        level = LevelImage(image.image->width, image.image->height, image.image->pixels);
        MyLevels& mine = e.Get<MyLevels>();
        // Saved as "Spiral", then "bridge", but listed the other way round. Plain byte order would
        // also put the capital S first, so the expected list shows that case is ignored. Just one
        // level gets a win, which gives one row with a best and one without.
        ASSERT_EQ(mine.Save("Spiral", level), std::nullopt);
        ASSERT_EQ(mine.Save("bridge", level), std::nullopt);
        mine.RecordWin("Spiral", 11);
    }
    // A missing button counts as not shown, and so does one under an inactive parent.
    bool Shown(engine::Button* button) {
        return button && button->gameObject().activeInHierarchy();
    }
};

TEST_F(MyLevelsMenu, ANewPlayerWithoutLevelsSeesNoWayToThem) {
    Start();
    HomeUI* home = e.FindObjectOfType<HomeUI>();
    ASSERT_TRUE(home);
    EXPECT_FALSE(Shown(home->worldsButton.get()));
    MyLevelsList* list = e.FindObjectOfType<MyLevelsList>(true);
    ASSERT_TRUE(list);
    // Asks for the button's own flag: activeInHierarchy would also be false merely because a
    // parent is inactive, and would not tell whether the button itself is hidden.
    EXPECT_FALSE(list->openButton->gameObject().activeSelf());
}

TEST_F(MyLevelsMenu, TheListNamesEachLevelWithItsBestAndARowPlaysIt) {
    SaveLevels();
    Start();
    HomeUI* home = e.FindObjectOfType<HomeUI>();
    ASSERT_TRUE(home);
    ASSERT_TRUE(Shown(home->worldsButton.get())) << "the way to the player's levels";
    home->worldsButton->Press();
    runner.AdvanceSeconds(1);
    MyLevelsList* list = e.FindObjectOfType<MyLevelsList>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(Shown(list->openButton.get()));
    list->openButton->Press();
    runner.AdvanceSeconds(1);
    EXPECT_EQ(list->names(), (std::vector<std::string>{"bridge", "Spiral"}));
    // Two levels fill rows 0 and 1; a third row must exist for the check below that a spare one
    // stays hidden.
    ASSERT_GE(list->rows.size(), 3u);
    EXPECT_EQ(list->rows[0].name->text, "bridge");
    EXPECT_EQ(list->rows[0].best->text, "Not won yet");
    EXPECT_EQ(list->rows[1].name->text, "Spiral");
    EXPECT_EQ(list->rows[1].best->text, "Best: 11 steps");
    EXPECT_FALSE(Shown(list->rows[2].button.get()));
    EXPECT_FALSE(Shown(list->nextButton.get())) << "one page, no arrows";

    list->rows[1].button->Press();
    // The scene change takes time after the press, so this waits for the counter, up to a limit of
    // 60 * 5 = 300, before the request is read.
    ASSERT_TRUE(runner.AdvanceUntil([&] { return oneLevelLoads > 0; }, 60 * 5));
    const OneLevelRequest& request = e.Get<OneLevelRequest>();
    EXPECT_EQ(request.myLevelName, "Spiral");
    EXPECT_EQ(request.returnScene, kMenuSceneIndex);
    // The level is compared with the saved one by its size, not pixel by pixel.
    EXPECT_EQ(request.level.width(), level.width());
    EXPECT_EQ(request.level.height(), level.height());
}

}  // namespace
}  // namespace tandem
