#include "engine/render/line_ribbon.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/render/line_renderer.hpp"

namespace engine {
namespace {

// Seen from straight above (looking down -Y): the ribbon lies flat in the XZ plane.
const LineViewpoint kFromAbove{true, {0, -1, 0}, {}, {1, 0, 0}};

struct LineRibbonTest : ::testing::Test {
    Engine engine;
    LineRenderer& line = engine.CreateObject("Line").AddComponent<LineRenderer>();

    struct Box {
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    };
    static Box Bounds(const std::vector<RibbonVertex>& ribbon) {
        Box b;
        for (const RibbonVertex& v : ribbon) {
            b.minX = std::min(b.minX, v.position.x), b.maxX = std::max(b.maxX, v.position.x);
            b.minZ = std::min(b.minZ, v.position.z), b.maxZ = std::max(b.maxZ, v.position.z);
        }
        return b;
    }
};

TEST_F(LineRibbonTest, RoundCapsReachHalfTheWidthBeyondBothEnds) {
    line.startWidth = line.endWidth = 0.4f;
    auto ribbon = BuildLineRibbon({{0, 0, 0}, {2, 0, 0}}, line, kFromAbove);
    ASSERT_FALSE(ribbon.empty());
    EXPECT_EQ(ribbon.size() % 3, 0u);
    Box b = Bounds(ribbon);
    EXPECT_NEAR(b.minX, -0.2f, 1e-4f);
    EXPECT_NEAR(b.maxX, 2.2f, 1e-4f);
    EXPECT_NEAR(b.minZ, -0.2f, 1e-4f);
    EXPECT_NEAR(b.maxZ, 0.2f, 1e-4f);
    // Across runs from one edge (0) through the line (0.5) to the other (1); along from 0 to 1.
    for (const RibbonVertex& v : ribbon) {
        float offset = v.position.z;  // the side is across the line, in Z
        if (v.position.x >= 0 && v.position.x <= 2) {
            EXPECT_NEAR(std::abs(v.across - 0.5f) * 0.4f, std::abs(offset), 1e-4f);
        }
        EXPECT_GE(v.along, 0);
        EXPECT_LE(v.along, 1);
    }
}

TEST_F(LineRibbonTest, WidthFollowsTheLineAndBendsAreRounded) {
    line.startWidth = 0.2f;
    line.endWidth = 0.6f;
    auto ribbon = BuildLineRibbon({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, line, kFromAbove);
    Box b = Bounds(ribbon);
    EXPECT_NEAR(b.minX, -0.1f, 1e-4f) << "the start is narrow";
    EXPECT_NEAR(b.maxZ, 1.3f, 1e-4f) << "the end is wide";
    // The outer corner of the bend is filled by a round join of the middle width (0.4): no
    // point lies farther than 0.2 from the bend, and some lie on its circle outside the corner.
    bool joinOutside = false;
    for (const RibbonVertex& v : ribbon) {
        Vec3 d = v.position - Vec3{1, 0, 0};
        if (d.x > 0.1f && d.z < -0.1f) joinOutside |= std::abs(d.Length() - 0.2f) < 1e-4f;
    }
    EXPECT_TRUE(joinOutside);
}

TEST_F(LineRibbonTest, NothingToDrawWithoutLength) {
    line.startWidth = line.endWidth = 0.3f;
    EXPECT_TRUE(BuildLineRibbon({}, line, kFromAbove).empty());
    EXPECT_TRUE(BuildLineRibbon({{1, 0, 1}}, line, kFromAbove).empty());
    EXPECT_TRUE(BuildLineRibbon({{1, 0, 1}, {1, 0, 1}}, line, kFromAbove).empty());
    // Repeated points at an end do not spoil its cap.
    auto ribbon = BuildLineRibbon({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, line, kFromAbove);
    Box b = Bounds(ribbon);
    EXPECT_NEAR(b.minX, -0.15f, 1e-4f);
    EXPECT_NEAR(b.maxX, 1.15f, 1e-4f);
    // Seen end-on, the line still has a width (across the view).
    LineViewpoint endOn{true, {1, 0, 0}, {}, {0, 0, 1}};
    EXPECT_FALSE(BuildLineRibbon({{0, 0, 0}, {1, 0, 0}}, line, endOn).empty());
}

}  // namespace
}  // namespace engine
