// The one-level scene inside the game, headless on the shipped content: it plays the requested
// level, keeps the best of a level of the player's own, leaves the game's progress alone and
// returns to the scene it was asked to.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "board/level_solver.hpp"
#include "content/board_kit.hpp"
#include "content/level_file.hpp"
#include "content/level_image_board.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "core/int_value.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/storage/memory_store.hpp"
#include "play/controls_setter.hpp"
#include "progress/my_levels.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/game_start.hpp"
#include "scenes/one_level_request.hpp"
#include "scenes/scene_index.hpp"
#include "ui/screens/game_ui_manager.hpp"

namespace tandem {
namespace {

// Each test runs a whole game on one engine with an in-memory store. SetUp loads the content and
// one level image, starts in the menu scene and adds a listener that counts playerReady events.
// Play fills the shared request and loads the one-level scene, and Solve then wins the level by
// raising move events, so Play has to come first. The tests read the result from the active scene,
// the player's levels and the raw store entries.
struct OneLevelRun : ::testing::Test {
    engine::LogCapture log;
    engine::Engine e;
    engine::HeadlessRunner runner{e};
    // Members initialise in declaration order, so the engine must stay declared above the runner
    // and this reference, which both use it.
    engine::KeyValueStore& store =
        e.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
    GameContent content;
    LevelImage level;
    // Counts up for the whole test and is never reset, so Play's wait on it is meaningful only for
    // the first level played.
    int ready = 0;

    void SetUp() override {
        e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
        e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        // Both variables overwrite the machine's own values before the content loads, so the texts
        // don't depend on where the test runs.
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        const std::string dir = std::string(TANDEM_SOURCE_DIR) + "/content";
        GameContentLoad load = LoadGameContent(e, dir);
        ASSERT_TRUE(load.content) << load.error;
        content = std::move(*load.content);
        ImageLoad image = LoadLevelPng(dir + "/levels/meadow/01.png");
        ASSERT_TRUE(image.image) << image.error;
        level = LevelImage(image.image->width, image.image->height, image.image->pixels);
        StartGame(e, content, PlaySceneOptions{}, false, kMenuSceneIndex);
        engine::Engine::ConstructionScope scope(e);
        auto& counter = e.CreateObject("ready counter");
        // The listener has to outlive the change from the menu to the one-level scene, or Play
        // would wait in vain.
        counter.DontDestroyOnLoad();
        auto& listener = counter.AddComponent<GameEventListener>();
        listener.event = content.board.kit->playerReady;
        listener.response.Add([this] { ++ready; });
        // Lets the starting scene run first, so what it writes in that time is already in the
        // store when a test takes its snapshot.
        runner.AdvanceSeconds(9);
    }

    // Waits at most 1200 frames, 20 seconds at 60 a second. A failed assertion leaves only this
    // helper, and the calling test carries on.
    void Play(const std::string& name, int returnScene) {
        auto& request = e.Get<OneLevelRequest>();
        request.level = level;
        request.myLevelName = name;
        request.returnScene = returnScene;
        e.scenes().Load(kOneLevelSceneIndex);
        ASSERT_TRUE(runner.AdvanceUntil([&] { return ready > 0; }, 60 * 20))
            << e.scenes().activeSceneIndex() << " " << ::testing::PrintToString(log.Texts());
    }

    // A scene without a ControlsSetter counts as input off, so this can be polled across scene
    // changes.
    bool InputOn() {
        auto* controls = e.FindObjectOfType<ControlsSetter>();
        return controls && controls->inputOn();
    }

    // Sends a shortest solution through the move requests, each once the pawns take input.
    void Solve() {
        BoardLoad board = BoardOfLevelImage(level, content.board.catalogue, "level");
        ASSERT_TRUE(board.board) << board.error;
        // The qualifier is needed because the fixture's own Solve hides the free function.
        SolveResult solution = tandem::Solve(BoardStateOf(*board.board));
        ASSERT_TRUE(solution.solved());
        BoardKit& kit = *content.board.kit;
        for (size_t i = 0; i < solution.moves.size(); ++i) {
            const MoveToken move = solution.moves[i];
            const engine::Ref<GameEvent>& request =
                move == MoveToken::RedForward    ? kit.redForward
                : move == MoveToken::RedBackward ? kit.redBackward
                : move == MoveToken::BlueForward ? kit.blueForward
                                                 : kit.blueBackward;
            ASSERT_TRUE(runner.AdvanceUntil([&] { return InputOn(); }, 60 * 5));
            request->Raise();
            // Gives the request a frame to act before the next pass asks for input again. Nothing
            // waits after the last move, so callers wait for the outcome themselves.
            runner.AdvanceFrames(1);
        }
    }
};

TEST_F(OneLevelRun, AWinKeepsTheBestOfAPlayersLevelAndGoesBack) {
    ASSERT_EQ(e.Get<MyLevels>().Save("Mine", level), std::nullopt);
    const int world = content.progress->currentWorld->value;
    const int levelNumber = content.progress->currentLevel->value;
    const auto storedBefore = store.Entries();
    Play("Mine", kMenuSceneIndex);
    EXPECT_EQ(e.scenes().activeSceneIndex(), kOneLevelSceneIndex);
    GameUIManager* hud = e.FindObjectOfType<GameUIManager>();
    ASSERT_TRUE(hud);
    EXPECT_NE(hud->stepsCountText->text.find("/02"), std::string::npos)
        << "the optimum is known: " << hud->stepsCountText->text;
    EXPECT_NE(hud->alwaysOnLevelNumber->text.find("Mine"), std::string::npos)
        << "titled with its name: " << hud->alwaysOnLevelNumber->text;
    Solve();
    EXPECT_TRUE(runner.AdvanceUntil(
        [&] { return e.scenes().activeSceneIndex() == kMenuSceneIndex; }, 60 * 20))
        << "after the victory pause the menu comes back";
    // Solve plays a shortest solution, so the best equals the optimum of 2 that the step counter
    // showed as "/02".
    EXPECT_EQ(e.Get<MyLevels>().BestSteps("Mine"), 2);
    EXPECT_EQ(content.progress->currentWorld->value, world);
    EXPECT_EQ(content.progress->currentLevel->value, levelNumber);
    auto storedAfter = store.Entries();
    // Only the later list is filtered, so the comparison also requires that this key was absent
    // before play, even though the level was already saved.
    std::erase_if(storedAfter,
                  [](const engine::StoredEntry& entry) { return entry.key == "mylevel-Mine"; });
    EXPECT_EQ(storedAfter, storedBefore) << "nothing of the game's progress was written";
}

TEST_F(OneLevelRun, ALevelOfNoNameSavesNothingAndHomeGoesToTheReturnScene) {
    int playLoads = 0;
    // Replaces the play scene's builder with a counter, so the return shows up as a load without
    // building that scene. The return here follows from winning the level.
    e.scenes().Register(kPlaySceneIndex, [&playLoads](engine::Engine&) { ++playLoads; });
    Play("", kPlaySceneIndex);
    Solve();
    EXPECT_TRUE(runner.AdvanceUntil([&] { return playLoads > 0; }, 60 * 20));
    EXPECT_TRUE(e.Get<MyLevels>().List().empty());
    // Looks at the raw keys too, since a best result could be stored without any level appearing
    // in the list.
    for (const engine::StoredEntry& entry : store.Entries())
        EXPECT_FALSE(entry.key.starts_with("mylevel-")) << entry.key;
}

}  // namespace
}  // namespace tandem
