/*
 * Checks the transform hierarchy, quaternions and 4x4 matrices against hand-computed values and
 * against each other. Many cases calculate one result by two routes, such as a transform chain and
 * a matrix product, and compare them within a tolerance. Together they fix the conventions the
 * rest of the engine relies on: +Z is forward, a positive yaw turns right, angles are in degrees,
 * matrices are column-major and the right-hand factor applies first. Rotations are compared as
 * orientations, since different angles can describe the same one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine.hpp"
#include "engine/math/matrix.hpp"

namespace engine {
namespace {

::testing::AssertionResult NearVec(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    // Returning an AssertionResult lets EXPECT_TRUE print both vectors on failure instead of just
    // "false".
    if (Near(actual, expected, eps)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Both inputs are normalised, so their lengths do not matter. Rounding can still push the dot
    // product slightly past 1, where acos gives NaN, hence the clamp below.
    float c = Dot(a.Normalized(), b.Normalized());
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) * 180.0f / 3.14159265f;
}

// --- Transform hierarchy ---------------------------------------------------------------------

struct TransformTest : ::testing::Test {
    // Only owns the objects. No test here runs a frame, so world values have to be right as soon
    // as local ones change.
    Engine engine;
};

TEST_F(TransformTest, ChildUnderRotatedAndScaledParent) {
    Transform& parent = engine.CreateObject("parent").transform();
    parent.localPosition = {1, 2, 3};
    parent.localRotation = Quat::Euler(0, 90, 0);
    parent.localScale = {2, 2, 2};
    Transform& child = engine.CreateObject("child", &parent).transform();
    // Scaled to (2, 0, 0), turned to (0, 0, -2), then moved by (1, 2, 3), this lands on (1, 2, 1).
    child.localPosition = {1, 0, 0};

    // A quarter turn about +Y takes +X to -Z; the parent's scale doubles the offset.
    EXPECT_TRUE(NearVec(child.position(), {1, 2, 1}));
    EXPECT_TRUE(NearVec(parent.InverseTransformPoint(child.position()), {1, 0, 0}));

    // The same steps backwards: (5, 2, 3) - (1, 2, 3) = (4, 0, 0), turned back to (0, 0, 4),
    // divided by 2 gives (0, 0, 2).
    child.SetPosition({5, 2, 3});
    EXPECT_TRUE(NearVec(child.localPosition, {0, 0, 2}));
    EXPECT_TRUE(NearVec(child.position(), {5, 2, 3}));
}

TEST_F(TransformTest, DeepChainAgreesWithComposedMatrices) {
    Transform& a = engine.CreateObject("a").transform();
    a.localPosition = {-3, 1, 2};
    a.localRotation = Quat::Euler(30, 45, 10);
    // A non-uniform scale above a rotated child shears the space, which makes this chain harder
    // than the previous case.
    a.localScale = {1, 3, 0.5f};
    Transform& b = engine.CreateObject("b", &a).transform();
    b.localPosition = {0.5f, -2, 4};
    b.localRotation = Quat::Euler(-20, 170, 65);
    b.localScale = {2, 2, 2};
    Transform& c = engine.CreateObject("c", &b).transform();
    c.localPosition = {1, 1, 1};

    // The point passes through b's matrix first and then a's. c's own matrix is left out because
    // its local position is already expressed in b's space.
    Mat4 world = Mat4::TRS(a.localPosition, a.localRotation, a.localScale) *
                 Mat4::TRS(b.localPosition, b.localRotation, b.localScale);
    EXPECT_TRUE(NearVec(c.position(), world.MultiplyPoint3x4(c.localPosition)));
    EXPECT_TRUE(Near(c.rotation(), a.localRotation * b.localRotation));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
    Transform& parent = engine.CreateObject("parent").transform();
    parent.localPosition = {4, 0, -1};
    parent.localRotation = Quat::Euler(0, -90, 0);
    parent.localScale = {2, 2, 2};
    Transform& t = engine.CreateObject("t").transform();
    t.localPosition = {1, 1, 1};
    t.localRotation = Quat::Euler(10, 20, 30);

    // Keeping the world placement rewrites the local values; the parent's scale of 2 has to become
    // a local scale of 0.5. The scale is uniform, so position, rotation and scale alone can undo
    // it exactly.
    t.SetParent(&parent, true);
    EXPECT_TRUE(NearVec(t.position(), {1, 1, 1}));
    EXPECT_TRUE(Near(t.rotation(), Quat::Euler(10, 20, 30)));
    EXPECT_TRUE(NearVec(t.lossyScale(), {1, 1, 1}));

    t.SetParent(nullptr, false);
    EXPECT_TRUE(NearVec(t.position(), t.localPosition)) << "local values kept, now a root";
}

// --- Euler angles ----------------------------------------------------------------------------

TEST(EulerTest, AppliesZThenXThenY) {
    Vec3 v{0.3f, -1.2f, 2.0f};
    // The right-most factor applies first: roll 50 about Z, then pitch 30 about X, then yaw 40
    // about Y. Euler takes the same angles in the order pitch, yaw, roll.
    Quat composed = Quat::AngleAxis(40, Vec3::Up()) * Quat::AngleAxis(30, Vec3::Right()) *
                    Quat::AngleAxis(50, Vec3::Forward());
    EXPECT_TRUE(NearVec(Quat::Euler(30, 40, 50) * v, composed * v));
    // Positive pitch tips the forward axis down, positive yaw turns it to the right.
    EXPECT_TRUE(NearVec(Quat::Euler(90, 0, 0) * Vec3::Forward(), {0, -1, 0}));
    EXPECT_TRUE(NearVec(Quat::Euler(0, 90, 0) * Vec3::Forward(), {1, 0, 0}));
}

TEST(EulerTest, RoundTrips) {
    struct Case {
        Vec3 in;
        Vec3 canonical;  // what EulerAngles reads back, each angle in [0, 360)
    };
    // Negative angles gain 360 and 450 loses 360. A pitch of 300 is kept, since it equals -60 and
    // lies within a quarter turn of level.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{89, 179, 359}, {89, 179, 359}},
        {{0, 450, 0}, {0, 90, 0}},
        {{300, 45, 200}, {300, 45, 200}},
        {{0, -90, 0}, {0, 270, 0}},
        // Pitch past the vertical reads back as the same orientation the other way round.
        {{100, 0, 0}, {80, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
    };
    for (const Case& c : cases) {
        Quat q = Quat::Euler(c.in);
        Vec3 e = q.EulerAngles();
        EXPECT_TRUE(NearVec(e, c.canonical, 0.01f))
            << "in " << c.in.x << ", " << c.in.y << ", " << c.in.z;
        // Quaternions use half angles, so yaws of 450 and 90 give the same rotation with opposite
        // signs. The comparison has to treat q and -q as equal.
        EXPECT_TRUE(Near(Quat::Euler(e), q));
        // The upper bound is exclusive. A tiny negative angle plus 360 can round to exactly 360 in
        // float, and should read as 0.
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(EulerTest, StraightUpOrDownStillDescribesTheSameOrientation) {
    // At a pitch of +-90 degrees yaw and roll turn about the same axis; any split will do as
    // long as it rebuilds the orientation.
    for (Vec3 in : {Vec3{90, 30, 0}, Vec3{90, 0, 30}, Vec3{-90, 45, 45}, Vec3{270, 10, 80}}) {
        Quat q = Quat::Euler(in);
        // The looser tolerance allows for the arcsine being very sensitive to rounding near +-90
        // degrees.
        EXPECT_TRUE(Near(Quat::Euler(q.EulerAngles()), q, 0.05f))
            << "in " << in.x << ", " << in.y << ", " << in.z;
    }
}

// --- Slerp -----------------------------------------------------------------------------------

TEST(SlerpTest, AlwaysTurnsTheShortWay) {
    struct Case {
        Quat a, b;
        float shortAngle;
    };
    // From yaw 10 to 350 is 340 degrees one way and 20 the other; a turn of 200 is 160 the other
    // way. The last pair has no round figure, so its expected angle comes from Angle itself.
    const std::vector<Case> cases = {
        {Quat::Euler(0, 10, 0), Quat::Euler(0, 350, 0), 20},
        {Quat::Identity(), Quat::AngleAxis(200, Vec3::Up()), 160},
        {Quat::Identity(), Quat::AngleAxis(-179, Vec3::Right()), 179},
        {Quat::Euler(30, 60, 90), Quat::Euler(-30, 250, -90),
         Angle(Quat::Euler(30, 60, 90), Quat::Euler(-30, 250, -90))},
    };
    for (const Case& c : cases) {
        ASSERT_LE(c.shortAngle, 180.0f);
        EXPECT_NEAR(Angle(c.a, c.b), c.shortAngle, 0.01f);
        // 0.125 is exact in binary, so the loop reaches precisely 1 after eight steps and the end
        // point is tested.
        for (float t = 0; t <= 1.0f; t += 0.125f) {
            Quat q = Slerp(c.a, c.b, t);
            // Constant speed along the short arc: the turn so far is t of the short angle, and
            // what is left is the rest of it.
            EXPECT_NEAR(Angle(c.a, q), t * c.shortAngle, 0.05f) << "t " << t;
            // The first check alone would also accept a turn the wrong way. In the 160 degree case
            // at t = 0.5, the wrong side is 80 degrees from a as well, but 120 from b instead of
            // 80.
            EXPECT_NEAR(Angle(q, c.b), (1 - t) * c.shortAngle, 0.05f) << "t " << t;
        }
    }
}

TEST(SlerpTest, MidpointOfALongTurnLiesOnTheShortSide) {
    // A turn of 200 equals -160, so halfway is -80 and not 100.
    Quat mid = Slerp(Quat::Identity(), Quat::AngleAxis(200, Vec3::Up()), 0.5f);
    EXPECT_TRUE(Near(mid, Quat::AngleAxis(-80, Vec3::Up()), 0.01f));
}

TEST(SlerpTest, ClampedAndUnclamped) {
    Quat a = Quat::Identity();
    // On a 90 degree arc, 1.1 lands on 99 degrees and -0.1 on -9, while the clamped version stops
    // at 90 and 0.
    Quat b = Quat::AngleAxis(90, Vec3::Up());
    EXPECT_TRUE(Near(Slerp(a, b, 1.5f), b));
    EXPECT_TRUE(Near(Slerp(a, b, -1.0f), a));
    // Easings that overshoot go past the ends.
    EXPECT_TRUE(Near(SlerpUnclamped(a, b, 1.1f), Quat::AngleAxis(99, Vec3::Up()), 0.01f));
    EXPECT_TRUE(Near(SlerpUnclamped(a, b, -0.1f), Quat::AngleAxis(-9, Vec3::Up()), 0.01f));
}

// --- FromToRotation and LookRotation ---------------------------------------------------------

TEST(FromToRotationTest, TurnsFromOntoToAlongTheShortestArc) {
    struct Case {
        Vec3 from, to;
    };
    // Exactly opposite vectors have a zero cross product and so no natural axis, and nearly
    // opposite ones have a very short one. Both need care, as do inputs that are not unit length.
    const std::vector<Case> cases = {
        {{1, 0, 0}, {0, 0, 1}},     {{1, 0, 0}, {1, 0, 0}},        {{1, 0, 0}, {-1, 0, 0}},
        {{0, 1, 0}, {0, -3, 0}},    {{0, 0, 2}, {0, 0, -0.5f}},    {{1, 0, 0}, {-1.2f, 0, 1.2f}},
        {{1, 2, 3}, {-3, 0.5f, 1}}, {{1, 0, 0}, {-1, 0.0001f, 0}},
    };
    for (const Case& c : cases) {
        Quat q = Quat::FromToRotation(c.from, c.to);
        EXPECT_TRUE(NearVec(q * c.from.Normalized(), c.to.Normalized(), 1e-3f))
            << "to " << c.to.x << ", " << c.to.y << ", " << c.to.z;
        // An extra twist about the target would still align the vectors but make the total turn
        // larger, so this proves the arc is the shortest.
        EXPECT_NEAR(Angle(Quat::Identity(), q), AngleBetween(c.from, c.to), 0.05f);
    }
}

TEST(FromToRotationTest, PawnAlignmentKeepsTheBoardLevel) {
    // Turning the x axis towards a direction on the board plane never tilts the up axis.
    for (Vec3 dir :
         {Vec3{1.2f, 0, 2.4f}, Vec3{-2.4f, 0, 1.2f}, Vec3{-2.4f, 0, 0}, Vec3{0, 0, -1}}) {
        // For (-2.4, 0, 0), directly opposite to right, any perpendicular axis would align the
        // vectors. Only a turn about the vertical keeps the board level.
        Quat q = Quat::FromToRotation(Vec3::Right(), dir);
        EXPECT_TRUE(NearVec(q * Vec3::Up(), Vec3::Up(), 1e-3f)) << "dir " << dir.x << ", " << dir.z;
    }
}

TEST(LookRotationTest, ForwardLooksAlongTheDirectionWithUpKeptUp) {
    struct Case {
        Vec3 forward, up;
    };
    const std::vector<Case> cases = {
        {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
        {{1, -1, 1}, {0, 1, 0}}, {{3, 2, -1}, {0, 1, 0}}, {{0, 0, 1}, {1, 1, 0}},
        {{0, -1, 0}, {0, 1, 0}},  // straight down, up parallel to forward
        {{0, 1, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        Quat q = Quat::LookRotation(c.forward, c.up);
        Vec3 f = c.forward.Normalized();
        EXPECT_TRUE(NearVec(q * Vec3::Forward(), f, 1e-3f))
            << "forward " << c.forward.x << ", " << c.forward.y << ", " << c.forward.z;
        Vec3 up = q * Vec3::Up();
        EXPECT_NEAR(Dot(up, f), 0.0f, 1e-3f);
        // With up parallel to forward the cross product vanishes and the roll is arbitrary, so
        // only the forward direction and the right angle are checked. Otherwise right is up x
        // forward: (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
        if (Cross(c.up, f).Length() > 1e-3f) {
            EXPECT_GT(Dot(up, c.up), 0.0f);
            EXPECT_TRUE(NearVec(q * Vec3::Right(), Cross(c.up, f).Normalized(), 1e-3f));
        }
    }
}

// --- Mat4 ------------------------------------------------------------------------------------

TEST(Mat4Test, TrsInverseAndPointsAgreeWithTheQuaternion) {
    Vec3 t{2, -1, 5};
    Quat r = Quat::Euler(25, -70, 140);
    Vec3 s{2, 0.5f, 3};
    Mat4 m = Mat4::TRS(t, r, s);
    Vec3 p{0.7f, -1.1f, 2.3f};
    EXPECT_TRUE(NearVec(m.MultiplyPoint3x4(p), t + r * Scale(s, p)));
    // The bottom row of this matrix leaves w at 1, so the version that divides by w gives the same
    // point.
    EXPECT_TRUE(NearVec(m.MultiplyPoint(p), t + r * Scale(s, p)));
    // Directions ignore the translation.
    EXPECT_TRUE(NearVec(m.MultiplyVector(p), r * Scale(s, p)));
    EXPECT_TRUE(Near(m * m.Inverse(), Mat4::Identity()));
    EXPECT_TRUE(Near(m.Inverse() * m, Mat4::Identity()));
    // Rotation and translation do not change volume, so the determinant is 2 * 0.5 * 3 = 3.
    EXPECT_NEAR(m.Determinant(), s.x * s.y * s.z, 1e-4f);
    EXPECT_TRUE(Near(m.Transposed().Transposed(), m));
    // A zero scale cannot be undone. The inverse is then the zero matrix, free of infinities and
    // NaN.
    EXPECT_EQ(Mat4::Scale({1, 0, 1}).Inverse(), Mat4::Zero()) << "singular";
}

TEST(Mat4Test, StorageIsColumnMajor) {
    Mat4 m = Mat4::Translate({7, 8, 9});
    // Element (row, column) is stored at row + 4 * column, so the translation in column 3 starts
    // at index 12.
    EXPECT_EQ(m.m[12], 7);
    EXPECT_EQ(m.m[13], 8);
    EXPECT_EQ(m.m[14], 9);
    EXPECT_EQ(m(0, 3), 7);
    Mat4 a = Mat4::Translate({1, 0, 0});
    Mat4 b = Mat4::Scale({2, 2, 2});
    // Scaling first gives 2 + 1 = 3; the opposite order would give 4.
    EXPECT_TRUE(NearVec((a * b).MultiplyPoint({1, 0, 0}), {3, 0, 0})) << "b applies first";
}

TEST(Mat4Test, ProjectionsMapTheFrustumToTheClipCube) {
    Mat4 persp = Mat4::Perspective(90, 2, 1, 100);
    // The OpenGL view looks down -Z: the near plane centre goes to depth -1, far to +1.
    EXPECT_TRUE(NearVec(persp.MultiplyPoint({0, 0, -1}), {0, 0, -1}));
    // Depth is not linear in between: at distance 10 it is already about 0.82. The check below
    // therefore takes its expected z from the matrix and tests only x and y.
    EXPECT_TRUE(NearVec(persp.MultiplyPoint({0, 0, -100}), {0, 0, 1}, 1e-3f));
    // 90 degrees vertically: at distance 10 the top edge is 10 up; the aspect widens x.
    EXPECT_TRUE(
        NearVec(persp.MultiplyPoint({20, 10, -10}), {1, 1, persp.MultiplyPoint({0, 0, -10}).z}));

    // Near and far are positive distances, while the points in front of the camera have negative
    // z.
    Mat4 ortho = Mat4::Orthographic(-4, 4, -2, 2, 0.5f, 10);
    EXPECT_TRUE(NearVec(ortho.MultiplyPoint({-4, -2, -0.5f}), {-1, -1, -1}));
    EXPECT_TRUE(NearVec(ortho.MultiplyPoint({4, 2, -10}), {1, 1, 1}));
}

TEST(Mat4Test, LookAtIsTheViewOfALookingCamera) {
    struct Case {
        Vec3 eye, target;
    };
    const std::vector<Case> cases = {
        {{0, 10, 0}, {0, 0, 0}},  // straight down at the board
        {{0, 0, -5}, {0, 0, 0}},
        {{3, 8, -6}, {1, 0, 2}},
        {{0, -4, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Mat4 view = Mat4::LookAt(c.eye, c.target);
        // Comparing whole matrices also pins the roll, which the point checks below cannot see.
        EXPECT_TRUE(Near(view, Mat4::CameraView(c.eye, Quat::LookRotation(c.target - c.eye))));
        // The target lies straight ahead, on the view's -Z axis.
        Vec3 v = view.MultiplyPoint3x4(c.target);
        EXPECT_TRUE(NearVec(v, {0, 0, -Distance(c.eye, c.target)}, 1e-3f));
        EXPECT_TRUE(NearVec(view.MultiplyPoint3x4(c.eye), {0, 0, 0}, 1e-4f));
    }
}

}  // namespace
}  // namespace engine
