/*
 * Drives a timer component through a headless runner and checks when its action fires, counted in
 * frames of simulated time. The timer adds up frame time while running, calls the action on
 * reaching its limit, and then either stops or begins a new period. The component's first frame
 * clears the running state and times, so the shared fixture runs that frame before a test sets
 * anything up. Most tests stop one frame short of the limit and then step once more, which pins
 * the exact frame of the finish.
 */
#include "core/timer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace tandem {
namespace {

using engine::LogLevel;

// A quarter-second step keeps every sum of frame times exact.
struct TimerTest : ::testing::Test {
    engine::Engine engine;
    // Declared after the engine it refers to, and before the timer.
    engine::HeadlessRunner runner{engine, 0.25f};
    Timer& timer = engine.CreateObject("Timer").AddComponent<Timer>();
    int done = 0;
    std::function<void()> count = [this] { ++done; };

    // The first frame starts the component (which clears the timer), as in a running scene.
    void SetUp() override { runner.AdvanceFrames(1); }
    // Correct just for multiples of 0.25 and the default step: 4.75 becomes 19 frames, while 0.3
    // would be cut to one.
    void Seconds(float s) { runner.AdvanceFrames(static_cast<int>(s * 4)); }
};

TEST_F(TimerTest, StartOnAFreshTimerFinishesOnceAndStops) {
    // No limit is set beforehand, so the 5 given to StartTimer applies. The count is 4.75 after 19
    // frames and reaches 5 on the twentieth.
    timer.whenTimerIsDone = count;
    timer.StartTimer(5);
    Seconds(4.75f);
    EXPECT_EQ(done, 0);
    Seconds(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(timer.currentTime, 0);
    Seconds(10);
    EXPECT_EQ(done, 1);
}

TEST_F(TimerTest, ASetMaxTimeWinsOverTheOneGivenToStart) {
    timer.SetupTimer(3, count, false);
    EXPECT_FALSE(timer.running) << "setting up does not start";
    // The limit of 3 from the setup stays in force, so the action fires on frame 12 and not on
    // frame 20.
    timer.StartTimer(5);
    Seconds(2.75f);
    EXPECT_EQ(done, 0);
    Seconds(0.25f);
    EXPECT_EQ(done, 1);
}

TEST_F(TimerTest, LoopingTimerFiresEveryPeriodUntilStopped) {
    timer.SetupTimer(2, count, true);
    timer.StartTimer(2);
    // A period is eight frames: seven without a call, then one that fires. The count begins again
    // from zero, so the periods do not drift.
    for (int period = 1; period <= 3; ++period) {
        Seconds(1.75f);
        EXPECT_EQ(done, period - 1);
        Seconds(0.25f);
        EXPECT_EQ(done, period);
        EXPECT_TRUE(timer.running);
    }
    timer.StopTimer();
    Seconds(6);
    EXPECT_EQ(done, 3);
}

TEST_F(TimerTest, ContinueKeepsTheCountAndStartCountsAnew) {
    for (bool restart : {false, true}) {
        // Both rounds use the same timer and counter, so the tally has to start from zero again.
        done = 0;
        timer.SetupTimer(2, count, false);
        timer.StartTimer(2);
        Seconds(1.5f);
        timer.StopTimer();
        Seconds(3);
        EXPECT_EQ(timer.currentTime, 1.5f);
        restart ? timer.StartTimer(2) : timer.ContinueTimer();
        // The stop came at 1.5 of 2 seconds. Continuing needs two more frames, while a new start
        // needs the full eight.
        const float remaining = restart ? 2.0f : 0.5f;
        Seconds(remaining - 0.25f);
        EXPECT_EQ(done, 0) << (restart ? "start" : "continue");
        Seconds(0.25f);
        EXPECT_EQ(done, 1) << (restart ? "start" : "continue");
    }
}

TEST_F(TimerTest, ResetStopsAPlainTimerAndRestartsALoopingOne) {
    timer.SetupTimer(2, count, false);
    timer.StartTimer(2);
    Seconds(1.5f);
    timer.ResetTimer();
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(timer.currentTime, 0);
    Seconds(5);
    EXPECT_EQ(done, 0) << "a reset is not a finish";

    timer.looping = true;
    timer.StartTimer(2);
    Seconds(1.5f);
    timer.ResetTimer();
    EXPECT_TRUE(timer.running);
    // If the old 1.5 seconds had survived the reset, the action would fire after two frames. It
    // has to take eight.
    Seconds(1.75f);
    EXPECT_EQ(done, 0);
    Seconds(0.25f);
    EXPECT_EQ(done, 1);
}

TEST_F(TimerTest, ALongFrameFinishesOnlyOnce) {
    timer.SetupTimer(2, count, true);
    timer.StartTimer(2);
    // A ten-second frame covers five periods of two seconds, yet gives one call, and the count
    // returns to 0 instead of carrying over 8.
    runner.SetStep(10);
    runner.AdvanceFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(timer.currentTime, 0) << "the overshoot is dropped";
}

TEST_F(TimerTest, TheActionMayRestartTheTimer) {
    // A non-looping timer whose action starts it again keeps going: the stop is settled before
    // the action runs.
    timer.SetupTimer(
        1,
        [this] {
            ++done;
            timer.StartTimer(1);
        },
        false);
    // The action runs on frames 4, 8 and 12. Stopping after the action instead would cancel the
    // new start and leave the tally at one.
    timer.StartTimer(1);
    Seconds(3);
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(timer.running);
}

TEST_F(TimerTest, CountsScaledTime) {
    timer.SetupTimer(2, count, false);
    timer.StartTimer(2);
    // At half speed a frame adds 0.125 seconds, so 15 frames give 1.875 and the sixteenth reaches
    // 2.
    engine.time().SetTimeScale(0.5f);
    Seconds(3.75f);
    EXPECT_EQ(done, 0);
    Seconds(0.25f);
    EXPECT_EQ(done, 1);
}

TEST_F(TimerTest, StartingWithoutAnyMaxTimeIsAnError) {
    engine::LogCapture log;
    // The fixture's first frame left the limit at zero, and zero counts as not specified. Starting
    // and continuing report the same text.
    timer.StartTimer(0);
    timer.ContinueTimer();
    const std::string text = "You can't continue a timer when max time is not specified.";
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{text, text}));
    EXPECT_FALSE(timer.running);
}

TEST_F(TimerTest, DisablingStopsAndKeepsTheCount) {
    timer.SetupTimer(2, count, false);
    timer.StartTimer(2);
    Seconds(1);
    timer.gameObject().SetActive(false);
    // Enabling again does not resume the count; that takes an explicit ContinueTimer, which needs
    // just the remaining second.
    timer.gameObject().SetActive(true);
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(timer.currentTime, 1);
    Seconds(3);
    EXPECT_EQ(done, 0);
    timer.ContinueTimer();
    Seconds(1);
    EXPECT_EQ(done, 1);
}

// Builds its own engine because the TimerTest fixture has already run the first frame. Code that
// sets up and starts a timer before that frame loses the limit and the running state.
TEST(TimerStartTest, FirstStartClearsTimesButKeepsActionAndLooping) {
    engine::Engine engine;
    engine::HeadlessRunner runner{engine, 0.25f};
    Timer& timer = engine.CreateObject("Timer").AddComponent<Timer>();
    int done = 0;
    timer.SetupTimer(
        3, [&done] { ++done; }, true);
    timer.StartTimer(3);
    runner.AdvanceFrames(1);  // Start runs here
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(timer.maxTime, 0);
    EXPECT_TRUE(timer.looping);

    timer.StartTimer(1);  // must supply the time again
    // Eight frames are two seconds, so the one-second loop fires twice.
    runner.AdvanceFrames(8);
    EXPECT_EQ(done, 2) << "the kept action and looping flag still apply";
}

}  // namespace
}  // namespace tandem
