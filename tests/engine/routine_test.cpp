/*
 * Checks when routines start, wait, resume and end. Each test starts a small coroutine on a host
 * component and steps the engine with a headless runner, then looks at a log, a counter or a time
 * the coroutine wrote. A routine runs up to its first wait as soon as it is started, which is why
 * the expected counts are one higher than the number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "engine/engine.hpp"

namespace engine {
namespace {

struct Host : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("Update"); }
};

struct RoutineTest : ::testing::Test {
    std::vector<std::string> log;
    Engine engine;
    // Declared after the engine it refers to. One 64th is an exact binary fraction, so the times
    // add up without rounding and can be compared with an exact value.
    HeadlessRunner runner{engine, 1.0f / 64.0f};  // a step that sums exactly
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    void SetUp() override { host.log = &log; }
};

Routine WaitSeconds(float seconds, double* resumedAt, Engine& e) {
    co_await Wait::Seconds(seconds);
    *resumedAt = e.time().unscaledTime();
}

TEST_F(RoutineTest, SecondsAreScaledGameTime) {
    engine.time().SetTimeScale(0.5f);
    double resumedAt = -1;
    // At half speed, two seconds of game time take four real seconds, which is 256 frames. The
    // first advance stops short of that and the second passes it, and the resume time is exactly
    // 4.0.
    host.StartRoutine(WaitSeconds(2.0f, &resumedAt, engine));
    runner.AdvanceSeconds(3.9f);
    EXPECT_EQ(resumedAt, -1);
    runner.AdvanceSeconds(0.2f);
    EXPECT_DOUBLE_EQ(resumedAt, 4.0);
}

Routine EndOfFrameThenNote(std::vector<std::string>& log) {
    for (;;) {
        // The wait suspends the routine on each pass, so the endless loop yields one log entry a
        // frame.
        co_await Wait::EndOfFrame();
        log.push_back("EndOfFrame");
    }
}

TEST_F(RoutineTest, EndOfFrameRunsAfterEveryUpdateOfTheFrame) {
    auto& second = engine.CreateObject("second").AddComponent<Host>();
    second.log = &log;
    host.StartRoutine(EndOfFrameThenNote(log));
    runner.AdvanceFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "Update", "EndOfFrame", "Update", "Update",
                                             "EndOfFrame"}));
}

Routine CountFrames(int* count) {
    for (;;) {
        // Counting comes before the wait, so the count is already 1 when StartRoutine returns.
        ++*count;
        co_await Wait::NextFrame();
    }
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectAndNeverResume) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> end;
        int countAfter;  // destruction waits for the end of the frame, deactivation does not
    };
    std::vector<Case> cases = {
        {"deactivated", [](SceneObject& o) { o.SetActive(false); }, 4},
        {"destroyed", [](SceneObject& o) { o.Destroy(); }, 5},
    };
    for (auto& c : cases) {
        SceneObject& o = engine.CreateObject(c.name);
        auto& h = o.AddComponent<Host>();
        h.log = &log;
        int count = 0;
        h.StartRoutine(CountFrames(&count));
        runner.AdvanceFrames(3);
        EXPECT_EQ(count, 4) << c.name;  // once at start, then once a frame
        c.end(o);
        runner.AdvanceFrames(1);
        // Switching the object back on must not revive its routine. Only the deactivated object is
        // touched here, since the destroyed one no longer exists after the frame above.
        if (c.name == std::string("deactivated")) o.SetActive(true);
        runner.AdvanceFrames(3);
        EXPECT_EQ(count, c.countAfter) << c.name;
        EXPECT_EQ(engine.routines().runningCount(), 0u) << c.name;
    }
}

TEST_F(RoutineTest, StopRoutineCancelsOnlyThatRoutine) {
    int a = 0, b = 0;
    RoutineId first = host.StartRoutine(CountFrames(&a));
    host.StartRoutine(CountFrames(&b));
    host.StopRoutine(first);
    runner.AdvanceFrames(2);
    // The first routine ran once at its start and was then stopped. The other one counted that
    // start plus two frames.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

Routine WaitUntilFlag(const bool& flag, int* resumed) {
    // The predicate reads the caller's variable through a reference, so a later change is seen.
    // That variable must live as long as the routine waits.
    co_await Wait::Until([&] { return flag; });
    ++*resumed;
}

TEST_F(RoutineTest, UntilResumesOnceThePredicateHolds) {
    bool flag = false;
    int resumed = 0;
    host.StartRoutine(WaitUntilFlag(flag, &resumed));
    runner.AdvanceFrames(5);
    EXPECT_EQ(resumed, 0);
    flag = true;
    runner.AdvanceFrames(1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    host.gameObject().SetActive(false);
    int count = 0;
    // A refused start returns the id 0. The count staying at 0 shows that the coroutine body never
    // began, since its first step would have raised it.
    EXPECT_EQ(host.StartRoutine(CountFrames(&count)), 0u);
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace engine
