// After each frame the engine says how soon the next one is due, so that a backend can sleep
// while nothing changes: at once while anything changes by itself, when the earliest timed
// thing comes, or only once input arrives.
#include <gtest/gtest.h>

#include "backend/headless/headless_runner.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script_player.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {
namespace {

struct Host : Component {};

Routine Sleep(float seconds) {
    co_await Wait::Seconds(seconds);
}

Routine UntilFlag(const bool& flag) {
    co_await Wait::Until([&flag] { return flag; });
}

struct FramesOnDemand : ::testing::Test {
    Engine e;
    HeadlessRunner runner{e, 1.0f / 64.0f};  // a step that sums exactly
    Host& host = e.CreateObject("host").AddComponent<Host>();
    void SetUp() override { runner.AdvanceFrames(2); }  // started, nothing going on
    double Due() const { return e.SecondsUntilNextFrame(); }
};

TEST_F(FramesOnDemand, NothingGoingOnWaitsForInput) {
    EXPECT_EQ(Due(), kNeverDue);
    e.RequestRedraw();
    EXPECT_EQ(Due(), 0);
    e.ClearRedrawRequest();
    e.CreateObject("late").AddComponent<Host>();  // waits for its Start
    EXPECT_EQ(Due(), 0);
}

TEST_F(FramesOnDemand, RoutinesAreDueWhenTheirWaitEnds) {
    e.time().SetTimeScale(0.5f);
    host.StartRoutine(Sleep(2.0f));
    runner.AdvanceFrames(1);
    // Two game seconds at half speed, one frame of them gone.
    EXPECT_DOUBLE_EQ(Due(), 4.0 - 1.0 / 64);
    bool flag = false;
    host.StartRoutine(UntilFlag(flag));
    EXPECT_EQ(Due(), 0);  // a condition is tried every frame
    flag = true;
    runner.AdvanceFrames(1);
    e.time().SetTimeScale(0);
    EXPECT_EQ(Due(), kNeverDue);  // game time stands still
}

TEST_F(FramesOnDemand, TweensHeldInputScriptsAndComponentsKeepFramesComing) {
    float x = 0;
    e.Get<TweenManager>().To<float>([&] { return x; }, [&](float v) { x = v; }, 1, 0.25f);
    EXPECT_EQ(Due(), 0);
    runner.AdvanceSeconds(0.5f);
    EXPECT_EQ(Due(), kNeverDue);

    auto& player = e.Get<InputScriptPlayer>();
    ASSERT_EQ(player.LoadText("keydown A\nwait seconds 1\nkeyup A\n", "s.txt"), "");
    EXPECT_EQ(Due(), 0);
    runner.AdvanceFrames(1);
    EXPECT_EQ(Due(), 0);  // A is held
    EXPECT_TRUE(e.Get<Input>().GetKey(Key::A));
    runner.AdvanceSeconds(1.0f);
    runner.AdvanceFrames(1);
    EXPECT_EQ(Due(), kNeverDue);

    // What a component asks for holds for the frame after the one it asked in.
    struct Counter : Component {
        void Update() override { engine().WakeAfterGameSeconds(3); }
    };
    auto& counter = e.CreateObject("counter").AddComponent<Counter>();
    runner.AdvanceFrames(1);
    EXPECT_DOUBLE_EQ(Due(), 3);
    counter.SetEnabled(false);
    runner.AdvanceFrames(1);
    EXPECT_EQ(Due(), kNeverDue);
}

}  // namespace
}  // namespace engine
