#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.hpp"
#include "tween_fixture.hpp"

namespace engine {
namespace {

constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

struct MidCase {
    Ease ease;
    float expected;  // the standard curve at t = 0.5
};

using EaseTween = TweenFixture;

// A one-second tween from 0 to 1 sits on the curve's value half-way through.
TEST_F(EaseTween, HalfWayValuesFollowTheStandardCurves) {
    const MidCase cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::OutQuad, 0.75f},
        // c3 t^3 - c1 t^2 with c1 = 1.70158, c3 = c1 + 1
        {Ease::InBack, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {Ease::OutBack, 1 - 2.70158f * 0.125f + 1.70158f * 0.25f},
        {Ease::InExpo, 1.0f / 32.0f},  // 2^(10 t - 10)
        {Ease::InOutQuad, 0.5f},
        {Ease::OutBounce, 0.765625f},
    };
    for (const MidCase& c : cases) {
        Engine caseEngine;
        HeadlessRunner caseRunner(caseEngine, kStep);
        float x = 0;
        caseEngine.Get<TweenManager>()
            .To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
            .SetEase(c.ease);
        caseRunner.AdvanceSeconds(0.5f);
        EXPECT_NEAR(x, c.expected, 1e-5f) << EaseName(c.ease);
    }
}

TEST_F(EaseTween, TheDefaultEasingIsOutQuad) {
    ValueTo(1, 1);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 1 - 0.75f * 0.75f);
}

// Every curve starts at 0, ends at 1 and has no jump at either end (a wrong constant in a
// piecewise curve shows up here).
TEST(Ease, EveryCurveMeetsItsEndsContinuously) {
    for (Ease e : kAll) {
        EXPECT_EQ(Evaluate(e, 0), 0) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1), 1) << EaseName(e);
        // (the circular curves rise like a square root at one end)
        EXPECT_NEAR(Evaluate(e, 1e-4f), 0, 0.02f) << EaseName(e);
        EXPECT_NEAR(Evaluate(e, 1 - 1e-4f), 1, 0.02f) << EaseName(e);
        for (float t = 0.01f; t < 1; t += 0.01f)
            EXPECT_NEAR(Evaluate(e, t), Evaluate(e, t + 1e-4f), 0.02f) << EaseName(e) << " " << t;
    }
}

TEST(Ease, InOutCurvesAreSymmetric) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                   Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,
                   Ease::InOutElastic, Ease::InOutBounce}) {
        EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f) << EaseName(e);
        EXPECT_NEAR(Evaluate(e, 0.2f), 1 - Evaluate(e, 0.8f), 1e-5f) << EaseName(e);
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreReported) {
    for (Ease e : kAll) EXPECT_EQ(EaseFromName(EaseName(e)), e) << EaseName(e);
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("outback"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine
