/*
 * Plays punch and shake tweens on one object and checks that they stay within their strength and
 * bring it back to its start. The fixture places the object before each test, the test starts a
 * tween on it, and Trace or a frame loop samples the transform after each frame, so limits are
 * checked along the path as well as at the end. Two tests build an OffsetCurve directly and
 * compare its points, with no tween involved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/transform_tweens.hpp"
#include "tween_fixture.hpp"

namespace engine {
namespace {

// The base class is constructed first, so engine already exists when t binds to the new object's
// transform. Home is nonzero on each axis, so a tween that wrote its bare offset as the position
// would miss it.
struct PunchShakeTest : TweenFixture {
    Transform& t = engine.CreateObject("o").transform();
    Vec3 home{1, 2, 3};
    void SetUp() override { t.localPosition = home; }

    // Runs `seconds` and returns every local position seen at the end of a frame.
    std::vector<Vec3> Trace(float seconds) {
        std::vector<Vec3> seen;
        // Trace(1) runs 1 / (1/64) = 64 frames; the position before the first frame is not in the
        // result.
        for (int i = 0; i < std::lround(seconds / kStep); ++i) {
            runner.AdvanceFrames(1);
            seen.push_back(t.localPosition);
        }
        return seen;
    }
};

TEST_F(PunchShakeTest, APunchSwingsAroundTheStartAndReturnsToItExactly) {
    struct Case {
        float elasticity;
        float lowest;  // how far below the start the swings back may go (in punch units)
    };
    for (Case c : {Case{1, -1}, Case{0.5f, -0.5f}, Case{0, 0}}) {
        t.localPosition = home;
        PunchPosition(t, {0, 2, 0}, 1, 5, c.elasticity).SetEase(Ease::Linear);
        std::vector<Vec3> seen = Trace(1);
        float high = -1e9f, low = 1e9f;
        for (Vec3 p : seen) {
            EXPECT_EQ(p.x, home.x);
            EXPECT_EQ(p.z, home.z);
            // Dividing by the punch length turns the offset into punch units: y = 4 is (4 - 2) / 2
            // = 1, a full punch.
            high = std::max(high, (p.y - home.y) / 2);
            low = std::min(low, (p.y - home.y) / 2);
        }
        EXPECT_GT(high, 0.8f) << c.elasticity;
        EXPECT_LE(high, 1.0f) << c.elasticity;
        EXPECT_GE(low, c.lowest - 1e-5f) << c.elasticity;
        // With elasticity 0.5 the lowest swing must lie between -0.5 and -0.25. With 0 nothing may
        // go below the start, so there is no swing back to ask for.
        if (c.elasticity > 0) {
            EXPECT_LT(low, c.lowest * 0.5f) << c.elasticity;
        }
        EXPECT_EQ(seen.back(), home) << c.elasticity;
    }
}

TEST_F(PunchShakeTest, AShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    ShakePosition(t, 1, Vec3{0.5f, 0, 2}, 10, 90);
    std::vector<Vec3> seen = Trace(1);
    float reachX = 0, reachZ = 0;
    for (Vec3 p : seen) {
        Vec3 d = p - home;
        EXPECT_EQ(d.y, 0);  // no strength on y: never moves
        EXPECT_LE(std::fabs(d.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(d.z), 2 + 1e-5f);
        reachX = std::max(reachX, std::fabs(d.x));
        reachZ = std::max(reachZ, std::fabs(d.z));
    }
    // The limits above would also hold for a shake that never moves, so some real reach is
    // required.
    EXPECT_GT(reachX + reachZ, 0.5f);
    EXPECT_EQ(seen.back(), home);
}

TEST_F(PunchShakeTest, AFadingShakeShrinksAndTheSameSeedShakesTheSameWay) {
    auto points = [&](uint64_t seed, bool fadeOut) {
        // Seeding before each curve makes its points depend on the arguments alone, not on curves
        // built earlier.
        engine.random().Seed(seed);
        OffsetCurve c = OffsetCurve::Shake({1, 1, 1}, 1, 10, 90, fadeOut, engine.random());
        return c.points();
    };
    std::vector<Vec3> faded = points(7, true);
    ASSERT_EQ(faded.size(), 11u);  // ten segments
    EXPECT_EQ(faded.front(), Vec3::Zero());
    EXPECT_EQ(faded.back(), Vec3::Zero());
    // Starts at 2 because point 0 is the zero start, which is shorter than point 1.
    for (size_t i = 2; i + 1 < faded.size(); ++i)
        EXPECT_LT(faded[i].Length(), faded[i - 1].Length() + 1e-5f) << i;
    EXPECT_EQ(points(7, true), faded);
    EXPECT_NE(points(8, true), faded);
    std::vector<Vec3> steady = points(7, false);
    for (size_t i = 1; i + 1 < steady.size(); ++i) EXPECT_NEAR(steady[i].Length(), 1, 1e-4f);
}

TEST_F(PunchShakeTest, NoRandomnessShakesBackAndForthOnOneLine) {
    OffsetCurve c = OffsetCurve::Shake({1, 1, 1}, 1, 6, 0, false, engine.random());
    const auto& p = c.points();
    for (size_t i = 2; i + 1 < p.size(); ++i) EXPECT_TRUE(Near(p[i], -p[i - 1])) << i;
}

TEST_F(PunchShakeTest, RotationPunchesAndShakesComeBackToTheStartRotation) {
    Quat start = Quat::Euler(10, 20, 30);
    for (bool punch : {true, false}) {
        t.localRotation = start;
        if (punch)
            PunchRotation(t, {0, 0, 45}, 0.5f);
        else
            ShakeRotation(t, 0.5f, {0, 90, 0});
        bool turned = false;
        // 32 frames of 1/64 s are exactly the 0.5 s both tweens last.
        for (int i = 0; i < 32; ++i) {
            runner.AdvanceFrames(1);
            turned = turned || !Near(t.localRotation, start, 1);
        }
        EXPECT_TRUE(turned) << punch;
        EXPECT_EQ(t.localRotation, start) << punch;
    }
}

TEST_F(PunchShakeTest, SnappingKeepsWholeUnits) {
    t.localPosition = {0, 0, 0};
    ShakePosition(t, 1, 3.0f, 10, 90, true);
    for (Vec3 p : Trace(1)) {
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        EXPECT_EQ(p.z, std::round(p.z));
    }
}

}  // namespace
}  // namespace engine
