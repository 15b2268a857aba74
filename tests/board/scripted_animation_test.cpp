/*
 * Plays the move, pop and rotate animations on a single pooled cube and checks its pose, the order
 * of its end events and its return to the pool. Play starts an animation directly with the cell's
 * recorded resting pose, whereas In and Out let the cell choose between its override and the
 * current set. Time moves only when the runner advances it, in frames of 1/64 s, so poses can be
 * checked at chosen moments. The shared log collects the cell's responses, to which some tests add
 * events of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/pop_animation.hpp"
#include "board/rotate_animation.hpp"
#include "board_fixture.hpp"

namespace tandem {
namespace {

using engine::Quat;
using engine::Vec3;
using testing::BoardFixture;

const Vec3 kRest{1, 0, 2};

// One pooled cube placed at rest with no animation playing, ready to be animated by hand.
struct AnimationTest : BoardFixture {
    // Each of these references is built from the ones before it, so their declaration order
    // matters.
    SceneObjectPool& pool = generator.SearchForPool(&CubeTemplate("cube"));
    engine::SceneObject& object = *pool.Get();
    AnimateGridCell& cell = *object.GetComponent<AnimateGridCell>();
    engine::Transform& t = object.transform();
    std::vector<std::string> log;

    AnimationTest() {
        // A fixed seed gives the same random draws in each run, so checks on drawn durations do
        // not pass or fail by chance.
        engine.random().Seed(7);
        // The set has to be emptied before the cell is placed, or placing it would start a
        // coming-in animation.
        currentSet.held = nullptr;
        cell.StartGridCell(kRest);
        cell.onAnimationInEnd.Add([this] { log.push_back("in end"); });
        cell.onAnimationOutEnd.Add([this] { log.push_back("out end"); });
    }

    void Play(ScriptableAnimation& animation, bool returnToPool) {
        animation.Animate(cell, cell.originalPosition, cell.originalRotation, cell.originalScale,
                          returnToPool);
    }
    // Compares addresses, so it tells whether this very object is waiting in the pool, not just
    // any clone.
    bool Queued() const {
        for (const auto& queued : pool.objects)
            if (queued.get() == &object) return true;
        return false;
    }
};

TEST_F(AnimationTest, DefaultVarianceDrawsDurationsFromAFifthToTwoFifthsOfASecond) {
    auto& move = assets.Create<MoveAnimation>("move");  // no variance asset: the defaults
    AnimationVariance defaults;
    EXPECT_FLOAT_EQ(defaults.animationMinTime, 0.2f);
    EXPECT_FLOAT_EQ(defaults.animationMaxTime, 0.4f);
    move.animationVariance = &defaults;
    double shortest = 1, longest = 0;
    for (int run = 0; run < 40; ++run) {
        bool ended = false;
        // A new event for each run, because the listener refers to this iteration's ended flag.
        // With one event for all runs, older listeners would write to flags that no longer exist.
        auto& end = assets.Create<GameEvent>("end " + std::to_string(run));
        move.onAnimationEnd = &end;
        Listen(end, [&] { ended = true; });
        double started = engine.time().time();
        Play(move, false);
        ASSERT_TRUE(runner.AdvanceUntil([&] { return ended; }, 64));
        double took = engine.time().time() - started;
        shortest = std::min(shortest, took);
        longest = std::max(longest, took);
    }
    // The sequence starts in the frame after Animate; a frame is 1/64 s.
    EXPECT_GE(shortest, 0.2 - 1e-6);
    // Two frames of slack: one because the sequence starts a frame late, one because the end is
    // only noticed on a whole frame. That makes 0.4 + 0.03125 = 0.43125 s.
    EXPECT_LE(longest, 0.4 + 2.0 / 64 + 1e-6);
    EXPECT_GT(longest - shortest, 0.1);  // the draw really varies
}

TEST_F(AnimationTest, MoveComesInFromTheOffsetAndLeavesToIt) {
    slideIn.movementDirection = Vec3(0, 5, 0);
    Play(slideIn, false);
    EXPECT_EQ(t.position(), kRest + Vec3(0, 5, 0));  // at once
    // Eight frames, about halfway through the slide, so the height must be clear of both 5 and 0.
    // The wide margins avoid tying the test to the easing curve.
    runner.AdvanceSeconds(0.125f);
    EXPECT_GT(t.position().y, 0.5f);
    EXPECT_LT(t.position().y, 4.5f);
    runner.AdvanceSeconds(0.25f);
    EXPECT_EQ(t.position(), kRest);
    EXPECT_EQ(log, std::vector<std::string>{"in end"});

    slideOut.movementDirection = Vec3(0, 5, 0);
    Play(slideOut, true);
    runner.AdvanceFrames(15);  // the last frame before the end (0.25 s is 16 frames)
    EXPECT_GT(t.position().y, 4.5f);
    EXPECT_FALSE(Queued());
    // Now 17 frames have passed: one before the sequence starts and 16 for the 0.25 s of movement.
    runner.AdvanceFrames(2);
    // Handed back after the rise, at rest again for its next use.
    EXPECT_TRUE(Queued());
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(t.position(), kRest);
    EXPECT_EQ(log, (std::vector<std::string>{"in end", "out end"}));
}

TEST_F(AnimationTest, PopGrowsEveryAxisToTheRestingWidth) {
    t.localScale = Vec3(2, 1, 1);
    // Play passes originalScale to the animation, so the stretched scale must be recorded here as
    // well. The pop takes the x width, 2, for each axis, so the cube ends at (2, 2, 2) rather than
    // (2, 1, 1).
    cell.originalScale = t.localScale;
    auto& pop = assets.Create<PopAnimation>("pop");
    pop.animationVariance = &variance;
    Play(pop, false);
    EXPECT_EQ(t.position(), kRest - Vec3(0, 1, 0));
    EXPECT_EQ(t.localScale, Vec3(0, 0, 0));
    runner.AdvanceSeconds(0.5f);
    EXPECT_EQ(t.localScale, Vec3(2, 2, 2));
    EXPECT_EQ(t.position(), kRest);

    pop.reverseAnimation = true;
    // Reversed but without a return to the pool, so the end pose stays visible: scale 0, one unit
    // below rest, and the object still active.
    Play(pop, false);
    runner.AdvanceSeconds(0.5f);
    EXPECT_EQ(t.localScale, Vec3(0, 0, 0));
    EXPECT_EQ(t.position(), kRest - Vec3(0, 1, 0));
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"in end", "out end"}));
}

TEST_F(AnimationTest, RotateSpinsInFromTheDrawnAnglesAndBack) {
    auto& spin = assets.Create<RotateAnimation>("spin");
    EXPECT_FLOAT_EQ(spin.minRotation, 8);
    EXPECT_FLOAT_EQ(spin.maxRotation, 19);
    EXPECT_EQ(spin.easing, engine::Ease::InQuad);
    spin.animationVariance = &variance;
    // Equal bounds leave the random draw a single possible result, so the exact angles can be
    // checked.
    spin.minRotation = spin.maxRotation = 10;
    Play(spin, false);
    EXPECT_TRUE(engine::Near(t.rotation(), Quat::Euler(10, 10, 10)));
    EXPECT_EQ(t.localScale, Vec3(0, 0, 0));
    EXPECT_EQ(t.position(), kRest);  // position is not touched
    runner.AdvanceSeconds(0.5f);
    EXPECT_TRUE(engine::Near(t.rotation(), Quat::Identity()));
    EXPECT_EQ(t.localScale, Vec3(1, 1, 1));

    spin.reverseAnimation = true;
    Play(spin, false);
    runner.AdvanceSeconds(0.5f);
    EXPECT_TRUE(engine::Near(t.rotation(), Quat::Euler(10, 10, 10)));
    EXPECT_EQ(t.localScale, Vec3(0, 0, 0));
}

TEST_F(AnimationTest, EndRaisesTheSpecialEventOnlyWhenFlaggedThenResponseThenOwnEvent) {
    auto& special = assets.Create<GameEvent>("special");
    auto& end = assets.Create<GameEvent>("end");
    Listen(special, [&] { log.push_back("special"); });
    Listen(end, [&] { log.push_back("animation end"); });
    cell.onAnimationEndSpecialIn = &special;
    slideIn.onAnimationEnd = &end;
    struct Case {
        bool flag;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{false, {"in end", "animation end"}},
                          Case{true, {"special", "in end", "animation end"}}}) {
        // The log and the cell carry over between the two cases, so the first case's entries must
        // go before the second is compared.
        log.clear();
        cell.specialEventIn = c.flag;
        Play(slideIn, false);
        runner.AdvanceFrames(15);
        EXPECT_TRUE(log.empty());  // nothing before the end
        runner.AdvanceFrames(2);
        EXPECT_EQ(log, c.expected) << "specialEventIn " << c.flag;
    }
}

TEST_F(AnimationTest, LeavingRunsTheOutSideAndHandsBackLast) {
    auto& special = assets.Create<GameEvent>("special out");
    auto& end = assets.Create<GameEvent>("end");
    Listen(special, [&] { log.push_back("special out"); });
    // The label is chosen when the event fires. Had the object already been queued by then, the
    // log would read "end after return" and the comparison would fail.
    Listen(end, [&] { log.push_back(Queued() ? "end after return" : "animation end"); });
    cell.specialEventOut = true;
    cell.onAnimationEndSpecialOut = &special;
    cell.onAnimationEndSpecialIn = &special;  // the IN side must not fire on leaving
    // Reset runs as part of handing the object back, so finding it last in the log shows that the
    // return follows the end events.
    cell.resetEvent.Add([&] { log.push_back("reset"); });
    slideOut.onAnimationEnd = &end;
    Play(slideOut, true);
    runner.AdvanceSeconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"special out", "out end", "animation end", "reset"}));
    EXPECT_TRUE(Queued());
}

TEST_F(AnimationTest, ComingInNeverHandsBackEvenWhenTheAnimationIsALeavingOne) {
    cell.overrideIn = &slideOut;  // reversed, yet used to come in
    cell.In();
    runner.AdvanceSeconds(0.5f);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_FALSE(Queued());
    // Reversed means the OUT side of the object, whoever asked.
    EXPECT_EQ(log, std::vector<std::string>{"out end"});
}

TEST_F(AnimationTest, OverridesWinOverTheSetAndNoAnimationMeansAnInstantExit) {
    auto& pop = assets.Create<PopAnimation>("pop");
    pop.animationVariance = &variance;
    // With the set back in place, both sources offer an animation. The set's slide would leave the
    // scale at 1, so a scale of 0 shows that the override was used.
    currentSet.held = &set;
    cell.overrideIn = &pop;
    cell.In();
    EXPECT_EQ(t.localScale, Vec3(0, 0, 0));  // the pop, not the set's slide
    runner.AdvanceSeconds(0.5f);

    currentSet.held = nullptr;
    cell.Out();  // nothing to play: straight back to the pool
    EXPECT_TRUE(Queued());
    EXPECT_EQ(t.localScale, Vec3(1, 1, 1));
}

TEST_F(AnimationTest, DestroyedObjectEndsItsAnimationQuietly) {
    Play(slideOut, true);
    object.Destroy();
    // Twice the length of the animation, so an end response that still fired would have reached
    // the log by now.
    runner.AdvanceSeconds(0.5f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tandem
