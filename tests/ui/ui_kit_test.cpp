#include "ui/ui_kit.hpp"

#include <gtest/gtest.h>

#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"

namespace tandem {
namespace {

// The alpha of pixel (x, y) from the top-left corner.
int Alpha(const engine::Sprite& s, int x, int y) {
    return s.pixels[(size_t(y) * s.width + x) * 4 + 3];
}

// Rounded rectangles and rings, odd and even sides: each is mirror-symmetric, clear at its corner,
// solid on the middle of each edge, and filled (or, for a ring, clear) at the centre, including
// the middle row and column of odd sides.
TEST(RoundedRectSprite, ShapesAreSymmetricWithRoundCornersAndTheRightMiddle) {
    struct Case {
        int width, height, radius, border;
        int centre;  // the alpha expected at the centre
    };
    const Case cases[] = {
        {9, 7, 3, 0, 255}, {10, 8, 3, 0, 255}, {21, 15, 6, 2, 0},
        {20, 16, 6, 2, 0}, {1, 1, 0, 0, 255},  {5, 5, 0, 0, 255},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        engine::Sprite& s =
            ui_kit::RoundedRectSprite(engine, c.width, c.height, c.radius, c.border);
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " r" << c.radius << " b" << c.border);
        ASSERT_TRUE(s.hasPixels());
        const int w = c.width, h = c.height;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(Alpha(s, x, y), Alpha(s, w - 1 - x, y)) << x << "," << y;
                ASSERT_EQ(Alpha(s, x, y), Alpha(s, x, h - 1 - y)) << x << "," << y;
            }
        EXPECT_EQ(Alpha(s, w / 2, h / 2), c.centre);
        EXPECT_EQ(Alpha(s, w / 2, 0), 255);
        EXPECT_EQ(Alpha(s, 0, h / 2), 255);
        EXPECT_EQ(Alpha(s, 0, 0), c.radius == 0 ? 255 : 0);
    }
}

}  // namespace
}  // namespace tandem
