// A screen on which nothing moves submits no picture: the real menu, a level and the level
// editor, headless with the headless renderer (which decides what to draw as the OpenGL one
// does), settle into frames that draw nothing and ask for no frame at all; input that changes
// the screen draws again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "backend/headless/headless_renderer.hpp"
#include "play_scene_fixture.hpp"
#include "scenes/scene_index.hpp"

namespace tandem {
namespace {

struct Screen {
    const char* name;
    int scene;        // StartGame's first scene: the menu, the saved level, the level editor
    engine::Key key;  // a key that changes what the screen shows
};

TEST(IdleFrames, AnIdleMenuAndAnIdleBoardSubmitNoDraw) {
    for (const Screen& screen :
         {Screen{"menu", 0, engine::Key::DownArrow}, Screen{"level", 1, engine::Key::E},
          Screen{"editor", kEditorSceneIndex, engine::Key::DownArrow}}) {
        PlayRun run;
        run.Load();
        auto& renderer =
            run.e.Install<engine::Renderer>(std::make_unique<engine::HeadlessRenderer>(run.e));
        StartGame(run.e, run.content, PlaySceneOptions{}, false, screen.scene);
        auto idle = [&] { return run.e.SecondsUntilNextFrame() == engine::kNeverDue; };
        // Past the splash, the cover and the board's build-up, nothing is due until input.
        ASSERT_TRUE(run.runner.AdvanceUntil(idle, 60 * 30)) << screen.name;
        int64_t drawn = renderer.framesDrawn();
        run.runner.AdvanceFrames(120);
        EXPECT_EQ(renderer.framesDrawn(), drawn) << screen.name;

        auto* keys = static_cast<engine::HeadlessInput*>(run.e.Find<engine::InputSource>());
        keys->KeyDown(screen.key);
        run.runner.AdvanceFrames(1);
        keys->KeyUp(screen.key);
        run.runner.AdvanceFrames(5);
        EXPECT_GT(renderer.framesDrawn(), drawn) << screen.name << ": the key showed nothing";
        // And once that is over, the screen is idle again.
        EXPECT_TRUE(run.runner.AdvanceUntil(idle, 60 * 5)) << screen.name;
    }
}

}  // namespace
}  // namespace tandem
