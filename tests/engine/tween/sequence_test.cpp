/*
 * Builds sequences of tweens, pauses and callbacks and checks what has moved and which callbacks
 * have run at chosen times. The tests assemble the whole timeline first and then step the engine,
 * since a sequence refuses changes once it has started. Tweened floats show where the timeline
 * stands, and the names collected in events show the order in which callbacks ran. The later tests
 * cover what happens when a sequence is killed, nested, loses its target or is built wrongly.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "tween_fixture.hpp"

namespace engine {
namespace {

struct SequenceTest : TweenFixture {
    float a = 0, b = 0, c = 0;
    // Linear easing makes a value equal the share of time played, so expected numbers can be read
    // off the timeline. The tween keeps a reference to x, so x must outlive it; the fixture's own
    // fields do.
    TweenHandle Linear(float& x, float end, float duration) {
        return tweens.To<float>([&x] { return x; }, [&x](float v) { x = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, JoinedTweensRunTogetherAndAppendedOnesAfter) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 1)).Join(Linear(b, 2, 0.5f)).Append(Linear(c, 1, 0.5f));
    // a is a quarter through its second; b lasts 0.5 s, so it is half-way to 2.
    Advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    // At 1.25 s c has run 0.25 of its 0.5 s. It began at 1, the end of a, so the shorter joined
    // tween did not move the append point.
    Advance(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_TRUE(s.IsPlaying());
    Advance(0.25f);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(s);
}

TEST_F(SequenceTest, CallbacksRunInTheFrameTheSequenceReachesThem) {
    SequenceHandle s = tweens.CreateSequence();
    // InsertCallback takes a time on the timeline, so it runs at 0.25 although it is added after
    // items that lie later. The appended items put "mid" at 0.5 and "end" at 1.
    s.Append(Linear(a, 1, 0.5f))
        .AppendCallback([&] { events.push_back("mid a=" + std::to_string(a)); })
        .AppendInterval(0.5f)
        .InsertCallback(0.25f, Note("inserted"))
        .AppendCallback(Note("end"))
        .OnComplete(Note("complete"));
    // Stopping one step short and then taking that step pins the callback to a single frame.
    Advance(0.25f - kStep);
    EXPECT_TRUE(events.empty());
    Advance(kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"inserted"}));
    Advance(0.25f);
    EXPECT_EQ(events.back(), "mid a=" + std::to_string(1.0f));  // after the tween before it
    Advance(0.5f - kStep);
    EXPECT_EQ(events.size(), 2u);
    Advance(kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"inserted", "mid a=" + std::to_string(1.0f), "end",
                                                "complete"}));
}

// A "to" tween inside a sequence reads its start value when the sequence reaches it.
TEST_F(SequenceTest, TweensReadTheirStartWhenReached) {
    SequenceHandle s = tweens.CreateSequence();
    // Read while building, the second start would be 0, and the tween would run from 0 to 0
    // instead of from 1 to 0.
    s.Append(Linear(a, 1, 0.5f)).Append(Linear(a, 0, 0.5f));
    Advance(0.75f);
    EXPECT_FLOAT_EQ(a, 0.5f);  // half-way from 1 back to 0
}

TEST_F(SequenceTest, EndlessRestartLoopsBeginAgainFromTheStart) {
    // Two fades on one value: up over [0, 0.5], down over [0.5, 1]; the cycle lasts 1 s.
    int cycles = 0;
    SequenceHandle s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 0.5f))
        .Append(Linear(a, 0, 0.5f))
        .AppendCallback([&] { ++cycles; })
        .SetLoops(-1);
    Advance(0.75f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);  // 0.25 s into the second cycle: on the way up again
    Advance(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(cycles, 1);
    // The total is now 11.75 s: eleven full cycles, with the twelfth still on its way down.
    Advance(10);
    EXPECT_EQ(cycles, 11);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, RestartingALoopPutsLaterTweensBackToTheirStart) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetLoops(2);
    // 0.25 s into the second loop a is half-way again, while b, which ended the first loop at 1,
    // must be back at 0.
    Advance(1.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);  // rewound, not yet reached in this loop
    Advance(0.75f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Advance(1.25f);  // 0.75 s into the timeline, going back
    EXPECT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // 1.75 s played is 0.25 s on the timeline when going back: b is fully undone and a is
    // half-way.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    Advance(0.25f);
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(s);
}

TEST_F(SequenceTest, TheSequenceEasingMapsTheWholeTimeline) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 1)).SetEase(Ease::InQuad);
    // Half the time maps to 0.5 * 0.5 = 0.25 of the timeline, and the linear tween inside shows
    // that position unchanged.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(a, 0.25f);
}

// OutBack reaches the end of the timeline early; the end callbacks still wait for the end.
TEST_F(SequenceTest, EndCallbacksWaitForTheRealEndUnderAnOvershootingEasing) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 1)).AppendCallback(Note("end")).SetEase(Ease::OutBack);
    // OutBack at 0.75 is 1 - 2.70158 * 0.015625 + 1.70158 * 0.0625, about 1.064, so the eased
    // position is already past the end of the timeline.
    Advance(0.75f);
    EXPECT_TRUE(events.empty());
    EXPECT_GT(a, 0.99f);
    Advance(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
    EXPECT_EQ(a, 1);
}

TEST_F(SequenceTest, DelaysShiftTheSequenceAndTheTweensInside) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 0.5f).SetDelay(0.25f)).SetDelay(0.5f);
    // The two delays add up: 0.5 s for the sequence and 0.25 s for the tween inside. The next 0.25
    // s is half of the tween's duration.
    Advance(0.75f);
    EXPECT_EQ(a, 0);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, CompletingRunsEverythingItJumpsOver) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 1).OnComplete(Note("a done")))
        .AppendCallback(Note("end"))
        .OnComplete(Note("complete"));
    Advance(0.25f);
    // The skipped part still runs in timeline order: the inner tween completes first, then the
    // callback after it, then the sequence itself.
    s.Kill(true);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"a done", "end", "complete"}));
}

TEST_F(SequenceTest, KillingLeavesEveryValueWhereItIs) {
    SequenceHandle s = tweens.CreateSequence();
    TweenHandle inner = Linear(a, 1, 1);
    s.Append(inner).AppendCallback(Note("end")).OnComplete(Note("complete"));
    Advance(0.5f);
    s.Kill();
    // The inner tween ends with its sequence, so a handle kept from before goes dead too.
    EXPECT_FALSE(inner);
    Advance(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    SequenceHandle inner = tweens.CreateSequence();
    inner.Append(Linear(a, 1, 0.5f)).AppendCallback(Note("inner end"));
    SequenceHandle outer = tweens.CreateSequence();
    outer.Append(inner).Append(Linear(b, 1, 0.5f)).AppendCallback(Note("outer end"));
    Advance(0.75f);
    EXPECT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner end"}));
    Advance(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner end", "outer end"}));
}

TEST_F(SequenceTest, ATweenWhoseTargetIsDestroyedIsSkippedAndTheRestPlays) {
    SceneObject& o = engine.CreateObject("o");
    SequenceHandle s = tweens.CreateSequence();
    s.Append(TweenLocalPositionX(o.transform(), 5, 1)).Join(Linear(a, 1, 1));
    s.AppendCallback(Note("end"));
    Advance(0.25f);
    // The joined tween on a still has 0.75 s to go; losing one item neither stops the sequence nor
    // its end callback.
    o.Destroy();
    Advance(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, ASequenceBoundToADestroyedTargetStopsSilently) {
    SceneObject& o = engine.CreateObject("o");
    SequenceHandle s = tweens.CreateSequence();
    s.Append(TweenLocalScale(o.transform(), 0.0f, 1)).AppendCallback(Note("end"));
    // SetTarget ties the whole sequence to the object, not just the scale tween, so its end
    // callback is dropped as well. Even the kill callback stays silent.
    s.SetTarget(o).OnKill(Note("kill"));
    Advance(0.25f);
    o.Destroy();
    Advance(1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(s);
}

// Paging stops every tween from inside a tween callback and starts new ones at once.
TEST_F(SequenceTest, KillAllAndNewTweensFromInsideACallbackAreSafe) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 0.25f))
        .AppendCallback([&] {
            // This kills the very sequence that is running the callback. The tween on c is made
            // afterwards, so it survives and first moves in the next frame.
            tweens.KillAll();
            Linear(c, 1, 0.25f);
        })
        .Append(Linear(b, 1, 0.25f))
        .OnKill(Note("kill"))
        .OnComplete(Note("complete"));
    Advance(0.25f);
    EXPECT_FALSE(s);
    Advance(0.25f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}

TEST_F(SequenceTest, BuildingMistakesAreRefusedWithAWarning) {
    LogCapture log;
    SequenceHandle s = tweens.CreateSequence();
    TweenHandle t = Linear(a, 1, 1);
    s.Append(t);
    SequenceHandle other = tweens.CreateSequence();
    other.Append(t);  // already in a sequence
    s.Append(s);      // itself
    // One advance starts the sequence, which is what makes the next Append a refused change.
    Advance(0.25f);
    s.Append(Linear(b, 1, 1));  // started
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "Tween: only a new tween that is in no sequence can be added to a sequence",
                  "Tween: a sequence cannot contain itself",
                  "Tween: a sequence cannot change once it has started"}));
    // The refused kill leaves the handle alive, and the tween still reaches its end when the
    // sequence plays on.
    t.Kill();  // controlled by the sequence
    EXPECT_TRUE(t);
    EXPECT_EQ(log.Count("Tween: a tween inside a sequence is controlled by its sequence"), 1u);
    Advance(1);
    EXPECT_EQ(a, 1);
}

}  // namespace
}  // namespace engine
