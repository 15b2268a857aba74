#include <gtest/gtest.h>

#include "canvas_fixture.hpp"

namespace engine {
namespace {

using RectTransformTest = CanvasTest;

bool NearRect(Rect a, Rect b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f &&
           std::fabs(a.width - b.width) < 1e-3f && std::fabs(a.height - b.height) < 1e-3f;
}

TEST_F(RectTransformTest, CanvasFitsReferenceResolutionIntoAnyScreen) {
    struct Case {
        Vec2 screen;
        float scale;
        Vec2 canvasSize;
    };
    const Case cases[] = {
        {{1080, 1920}, 1.0f, {1080, 1920}},
        {{540, 960}, 0.5f, {1080, 1920}},
        {{1920, 1080}, 0.5625f, {3413.333f, 1920}},  // wide window: height decides
        {{1080, 2400}, 1.0f, {1080, 2400}},          // tall phone: width decides
    };
    Canvas& canvas = MakeCanvas();
    RectTransform& box = MakeRect("box", canvas.transform(), {0, 0}, {200, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        SetScreen(int(c.screen.x), int(c.screen.y));
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas.canvasSize().x, c.canvasSize.x, 1e-2f);
        EXPECT_NEAR(canvas.canvasSize().y, c.canvasSize.y, 1e-2f);
        // A centred 200 x 100 box stays centred on the screen and scales with the canvas.
        Rect expected{c.screen.x / 2 - 100 * c.scale, c.screen.y / 2 - 50 * c.scale, 200 * c.scale,
                      100 * c.scale};
        EXPECT_TRUE(NearRect(box.screenRect(), expected));
    }
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("panel", canvas.transform(), {0, 0}, {1000, 800});

    // Stretched along x with 50 units of margin each side, pinned 20 units below the top edge.
    RectTransform& bar = MakeRect("bar", panel.transform());
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.sizeDelta = {-100, 60};
    bar.SetAnchoredPosition({0, -20});
    EXPECT_EQ(bar.size(), (Vec2{900, 60}));
    EXPECT_TRUE(NearRect(bar.canvasRect(), {90, 960 + 400 - 20 - 60, 900, 60}));

    // The parent grows: the bar keeps its margins and its distance from the top.
    panel.sizeDelta = {1000, 1000};
    EXPECT_TRUE(NearRect(bar.canvasRect(), {90, 960 + 500 - 20 - 60, 900, 60}));
    EXPECT_EQ(bar.anchoredPosition(), (Vec2{0, -20}));
}

TEST_F(RectTransformTest, TransformPositionIsInScreenPixelsAndFeedsTheAnchoredPosition) {
    SetScreen(540, 960);  // half scale
    Canvas& canvas = MakeCanvas();
    RectTransform& box = MakeRect("box", canvas.transform(), {100, 200});
    EXPECT_TRUE(Near(box.transform().position(), {270 + 50, 480 + 100, 0}));

    // Dragging by screen position (pixels) moves the anchored position by canvas units.
    box.transform().SetPosition({270, 480, 0});
    EXPECT_EQ(box.anchoredPosition(), (Vec2{0, 0}));
    // So does a write to the local position (a shake or punch).
    box.transform().localPosition = {30, -40, 0};
    EXPECT_EQ(box.anchoredPosition(), (Vec2{30, -40}));
}

TEST_F(RectTransformTest, ScaleAndRotationShapeTheScreenCorners) {
    Canvas& canvas = MakeCanvas();
    RectTransform& box = MakeRect("box", canvas.transform(), {0, 0}, {200, 100});
    box.transform().localScale = {0.5f, 0.5f, 1};
    EXPECT_TRUE(NearRect(box.screenRect(), {540 - 50, 960 - 25, 100, 50}));

    box.transform().localScale = Vec3::One();
    box.transform().localRotation = Quat::Euler(0, 0, 90);
    EXPECT_TRUE(NearRect(box.screenRect(), {540 - 50, 960 - 100, 100, 200}));
    EXPECT_TRUE(box.ContainsScreenPoint({540, 960 + 90}));
    EXPECT_FALSE(box.ContainsScreenPoint({540 + 90, 960}));
}

}  // namespace
}  // namespace engine
