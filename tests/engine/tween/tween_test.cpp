/*
 * Checks single tweens from creation to their end: values at given times, the order of callbacks,
 * and what a handle reports once its tween is gone. Each test creates tweens through the manager
 * or the transform helpers, steps the engine by whole frames and compares the value with the
 * easing worked out by hand. Linear easing is set where a value part-way matters, because the
 * default curve is not linear. Tests that need a fresh clock for each case build their own engine
 * and runner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "tween_fixture.hpp"

namespace engine {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, CompletesExactlyOnceAfterItsLastUpdate) {
    TweenHandle t =
        ValueTo(0.7f, 0.5f).OnUpdate([&] { events.push_back("update " + std::to_string(value)); });
    t.OnComplete(Note("complete")).OnKill(Note("kill"));
    Advance(0.5f);
    // Stops the test if there are fewer than three events, because size() - 3 would wrap around
    // and index far outside the vector.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[events.size() - 3], "update " + std::to_string(0.7f));
    EXPECT_EQ(events[events.size() - 2], "complete");
    EXPECT_EQ(events.back(), "kill");
    EXPECT_EQ(value, 0.7f);  // exactly the end value
    EXPECT_FALSE(t);
    events.clear();
    // Half a second more shows that a finished tween sends no further callbacks.
    Advance(0.5f);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueWhereItWas) {
    TweenHandle t = ValueTo(1, 1).SetEase(Ease::Linear).OnComplete(Note("complete"));
    t.OnKill(Note("kill"));
    Advance(0.25f);
    t.Kill();
    EXPECT_FALSE(t);
    // A handle may still be asked after its tween has gone; it answers false.
    EXPECT_FALSE(t.IsPlaying());
    Advance(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    TweenHandle t = ValueTo(3, 1).SetDelay(5).OnComplete(Note("complete"));
    // The tween is still in its 5 s delay, yet completing jumps over both the delay and the
    // duration. The second kill finds a dead handle and does nothing, so "complete" appears once.
    t.Kill(true);
    EXPECT_EQ(value, 3);
    t.Kill(true);
    Advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, KillingItselfFromItsOwnCallbacksIsSafe) {
    struct Case {
        const char* name;
        bool complete;
        std::vector<std::string> expected;
    };
    // Completing from inside an update sets the end value and so sends one more update. That
    // nested update calls Kill(true) again, which must neither recurse nor complete twice.
    const Case cases[] = {
        {"kill", false, {"update", "kill"}},
        {"complete", true, {"update", "update", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        events.clear();
        value = 0;
        TweenHandle t = ValueTo(1, 1);
        // The handle is captured by reference because the callback is attached after t is made; t
        // stays in scope while the frames of this case run.
        t.OnUpdate([&, c] {
             events.push_back("update");
             t.Kill(c.complete);
         })
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
        Advance(0.5f);
        EXPECT_EQ(events, c.expected) << c.name;
        // The plain kill happens in the first frame, so the value is the default OutQuad after one
        // step: 1 - (63/64)^2, about 0.031.
        EXPECT_EQ(value, c.complete ? 1.0f : 1 - (1 - kStep) * (1 - kStep)) << c.name;
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    ValueTo(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Advance(0.25f);
    EXPECT_EQ(value, 0);
    value = 6;  // moved by someone else before the tween starts
    // The delay ends after the first 0.25 s, where the start is read as 6. Half of the way from 6
    // to 10 is 8.
    Advance(0.25f + 0.5f);
    EXPECT_FLOAT_EQ(value, 8);
}

// A tween made in a frame first moves in the next one, also when a callback makes it.
TEST_F(TweenTest, NewTweensFirstAdvanceInTheNextFrame) {
    float other = 0;
    ValueTo(1, kStep * 2).SetEase(Ease::Linear).OnComplete([&] {
        tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1, kStep * 4)
            .SetEase(Ease::Linear);
    });
    runner.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // The second frame completes the first tween and creates the other one, which must not move
    // yet. A frame later it has done one of its four steps.
    runner.AdvanceFrames(1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(other, 0);
    runner.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(other, 0.25f);
}

TEST_F(TweenTest, LoopsRestartFromTheBeginningOrComeBackWithYoyo) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    };
    // Each loop lasts 0.5 s. Yoyo at 0.625 is 0.125 s into the way back, so 1 - 0.25 = 0.75; at
    // 1.125 the third loop runs forward again, giving 0.25. Three is odd, so yoyo also rests on 1.
    const Case cases[] = {
        {LoopType::Restart, 0.75f, 0.5f}, {LoopType::Restart, 1.25f, 0.5f},
        {LoopType::Yoyo, 0.625f, 0.75f},  {LoopType::Yoyo, 1.125f, 0.25f},
        {LoopType::Restart, 2.0f, 1.0f},  // three loops done: rests on the end
        {LoopType::Yoyo, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Engine e;
        HeadlessRunner r(e, kStep);
        float x = 0;
        int steps = 0, completes = 0;
        TweenHandle t = e.Get<TweenManager>()
                            .To<float>([&] { return x; }, [&](float v) { x = v; }, 1, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetLoops(3, c.type)
                            .OnStepComplete([&] { ++steps; })
                            .OnComplete([&] { ++completes; });
        r.AdvanceSeconds(c.at);
        EXPECT_FLOAT_EQ(x, c.expected) << c.at;
        // The last loop counts as a step too: 1.25 s gives 2 steps, and 2.0 s would give 4 but
        // stops at the 3 loops set.
        EXPECT_EQ(steps, std::min(3, static_cast<int>(c.at / 0.5f))) << c.at;
        EXPECT_EQ(completes, c.at >= 1.5f ? 1 : 0) << c.at;
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilled) {
    TweenHandle t = ValueTo(1, 0.25f).SetLoops(-1).OnComplete(Note("complete"));
    // Forty loops of 0.25 s go by without a completion.
    Advance(10);
    EXPECT_TRUE(t.IsPlaying());
    t.Kill(true);  // completes at the end of the running loop
    EXPECT_EQ(value, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, ScaledTimeUnlessTheTweenIgnoresTheTimeScale) {
    float unscaled = 0;
    ValueTo(1, 1).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time. At half speed one real second finishes it,
    // while the other tween gets 0.5 s.
    tweens.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    engine.time().SetTimeScale(0.5f);
    Advance(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    TweenHandle t = ValueTo(1, 1).SetEase(Ease::Linear);
    Advance(0.25f);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // The paused second is not caught up later: after Play the tween goes on from 0.25.
    Advance(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Play();
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// The field pattern: the running tween is killed where it is and the new one starts there.
TEST_F(TweenTest, AReplacedTweenStopsAndTheNewOneStartsFromWhereItWas) {
    TweenHandle field = ValueTo(1, 1).SetEase(Ease::Linear).OnComplete(Note("first"));
    Advance(0.5f);
    field.Kill();
    field = ValueTo(0, 1).SetEase(Ease::Linear).OnComplete(Note("second"));
    // The new tween starts from the 0.5 left by the killed one, so half of its way down to 0 is
    // 0.25.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Advance(0.5f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"second"}));
}

TEST_F(TweenTest, KillAllStopsEverythingWithoutCompleting) {
    float other = 0;
    ValueTo(1, 1).OnComplete(Note("a"));
    tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1)
        .OnComplete(Note("b"));
    tweens.CreateSequence().AppendInterval(1).AppendCallback(Note("c"));
    Advance(0.5f);
    float held = value;
    // The count is two tweens plus the sequence, which counts as one whatever it contains.
    EXPECT_EQ(tweens.KillAll(), 3);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    Advance(1);
    EXPECT_EQ(value, held);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, TransformTweensReachTheirTargets) {
    SceneObject& o = engine.CreateObject("o");
    Transform& t = o.transform();
    t.localPosition = {1, 2, 3};
    TweenPositionY(t, 5, 0.5f);
    TweenLocalScale(t, 2.0f, 0.5f);
    TweenRotation(t, Vec3{0, 90, 0}, 0.5f);
    // The three tweens run at once on different parts of one transform; moving y must leave x and
    // z at 1 and 3.
    Advance(0.5f);
    EXPECT_TRUE(Near(t.position(), {1, 5, 3}));
    EXPECT_TRUE(Near(t.localScale, {2, 2, 2}));
    EXPECT_TRUE(Near(t.rotation(), Quat::Euler(0, 90, 0)));
    EXPECT_FALSE(tweens.IsTweening(o));
}

TEST_F(TweenTest, RotationsTurnTheShortestWay) {
    Transform& t = engine.CreateObject("o").transform();
    t.localRotation = Quat::Euler(0, 350, 0);
    // From 350 to 10 degrees is 20 degrees through 0, so half-way is no rotation. The long way
    // round would be at 180 there.
    TweenLocalRotation(t, Vec3{0, 10, 0}, 1).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_TRUE(Near(t.localRotation, Quat::Identity(), 0.05f));
}

// Run under the sanitizer build: a tween must never write into a destroyed object.
TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
    SceneObject& o = engine.CreateObject("o");
    TweenHandle move = TweenPosition(o.transform(), {5, 0, 0}, 1).OnUpdate(Note("update"));
    move.OnComplete(Note("complete")).OnKill(Note("kill"));
    TweenHandle shake = ShakePosition(o.transform(), 1, 1).OnUpdate(Note("shake"));
    Advance(0.25f);
    o.Destroy();
    runner.AdvanceFrames(1);  // still alive during this frame's tween stage, freed at its end
    // Drops what the 17 frames so far recorded. From here on neither an update nor a complete or
    // kill callback may arrive.
    events.clear();
    Advance(1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(move);
    EXPECT_FALSE(shake);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTargetsTweens) {
    SceneObject& a = engine.CreateObject("a");
    SceneObject& b = engine.CreateObject("b");
    TweenLocalPositionX(a.transform(), 1, 1);
    TweenLocalScale(a.transform(), 2.0f, 1);
    TweenHandle keep = TweenLocalPositionX(b.transform(), 1, 1);
    // No frame has run yet, so tweens count for their target as soon as they are made.
    EXPECT_EQ(tweens.KillTweensOf(a), 2);
    EXPECT_FALSE(tweens.IsTweening(a));
    EXPECT_TRUE(tweens.IsTweening(b));
    EXPECT_TRUE(keep);
}

TEST_F(TweenTest, GenericTweensCoverEveryValueKind) {
    Vec2 anchored{0, 0};
    Color color = Color::Black();
    Quat q = Quat::Identity();
    tweens.To<Vec2>([&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2{4, -2}, 1)
        .SetEase(Ease::Linear);
    tweens.To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::Clear(), 1)
        .SetEase(Ease::Linear);
    tweens.To<Quat>([&] { return q; }, [&](Quat v) { q = v; }, Quat::Euler(0, 0, 90), 1)
        .SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_EQ(anchored, (Vec2{2, -1}));
    // Black is opaque and Clear has alpha 0, so only the alpha moves, to 0.5.
    EXPECT_TRUE(Near(color, Color{0, 0, 0, 0.5f}));
    EXPECT_TRUE(Near(q, Quat::Euler(0, 0, 45), 0.05f));
}

TEST_F(TweenTest, ZeroDurationTweensSetTheEndValueInTheirFirstFrame) {
    ValueTo(4, 0).OnComplete(Note("complete"));
    // Even with no duration the value waits for the next frame; creating the tween does not set
    // it.
    runner.AdvanceFrames(1);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

}  // namespace
}  // namespace engine
