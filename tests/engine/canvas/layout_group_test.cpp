#include <gtest/gtest.h>

#include <vector>

#include "canvas_fixture.hpp"
#include "engine/canvas/horizontal_layout_group.hpp"
#include "engine/canvas/layout_element.hpp"
#include "engine/canvas/layout_rebuilder.hpp"
#include "engine/canvas/text.hpp"
#include "engine/canvas/vertical_layout_group.hpp"

namespace engine {
namespace {

struct LayoutGroupTest : CanvasTest {
    Canvas& canvas = MakeCanvas();

    // Left edges of the rectangles in canvas units.
    static std::vector<float> Lefts(const std::vector<RectTransform*>& rects) {
        std::vector<float> out;
        for (RectTransform* r : rects) out.push_back(r->canvasRect().x);
        return out;
    }
};

TEST_F(LayoutGroupTest, RowFollowsSiblingOrderAndActiveChildren) {
    // A 600-wide row at the canvas centre (its left edge at x = 240).
    RectTransform& row = MakeRect("row", canvas.transform(), {}, {600, 100});
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.childForceExpandWidth = false;
    layout.spacing = 10;
    layout.padding.left = 20;
    RectTransform& a = MakeRect("a", row.transform(), {}, {100, 50});
    RectTransform& b = MakeRect("b", row.transform(), {}, {200, 50});
    RectTransform& c = MakeRect("c", row.transform(), {}, {50, 50});
    runner.AdvanceFrames(1);
    EXPECT_EQ(Lefts({&a, &b, &c}), (std::vector<float>{260, 370, 580}));

    // A child moved to the front: the row is laid out again in the new order next frame.
    c.transform().SetAsFirstSibling();
    runner.AdvanceFrames(1);
    EXPECT_EQ(Lefts({&c, &a, &b}), (std::vector<float>{260, 320, 430}));

    // An inactive child leaves no gap.
    a.gameObject().SetActive(false);
    runner.AdvanceFrames(1);
    EXPECT_EQ(Lefts({&c, &b}), (std::vector<float>{260, 320}));

    // Ignored children are left where they are.
    a.gameObject().SetActive(true);
    b.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
    b.SetAnchoredPosition({0, 0});
    runner.AdvanceFrames(1);
    EXPECT_EQ(Lefts({&c, &a}), (std::vector<float>{260, 320}));
}

TEST_F(LayoutGroupTest, ChildAlignmentAndControlledSizes) {
    RectTransform& column = MakeRect("column", canvas.transform(), {}, {400, 400});
    auto& layout = column.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.childForceExpandHeight = false;
    layout.childForceExpandWidth = false;
    RectTransform& a = MakeRect("a", column.transform(), {}, {100, 100});
    RectTransform& b = MakeRect("b", column.transform(), {}, {200, 100});

    // Centred: the 200-high stack sits 100 below the column's top; each child centred across.
    layout.childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_EQ(a.canvasRect(), (Rect{490, 960 + 0, 100, 100}));
    EXPECT_EQ(b.canvasRect(), (Rect{440, 960 - 100, 200, 100}));

    // Controlled and expanded: children share the column's full height and take its width.
    layout.childAlignment = TextAnchor::UpperLeft;
    layout.childControlWidth = layout.childControlHeight = true;
    layout.childForceExpandWidth = layout.childForceExpandHeight = true;
    layout.padding = {10, 10, 20, 20};
    layout.spacing = 40;
    auto& fixed = a.gameObject().AddComponent<LayoutElement>();
    fixed.preferredHeight = 60;
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // 360 high inside the padding, less 40 spacing, 60 + 100 preferred: 160 extra, 80 each.
    EXPECT_EQ(a.canvasRect(), (Rect{350, 960 + 200 - 20 - 140, 380, 140}));
    EXPECT_EQ(b.canvasRect(), (Rect{350, 960 - 200 + 20, 380, 180}));
}

TEST_F(LayoutGroupTest, TextChangesRelayoutButMovingAChildDoesNot) {
    RectTransform& row = MakeRect("row", canvas.transform(), {}, {600, 100});
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.childControlWidth = true;
    layout.childForceExpandWidth = false;
    RectTransform& label = MakeRect("label", row.transform());
    Text& text = label.gameObject().AddComponent<Text>();
    text.fontSize = 20;  // 10 units per glyph
    text.text = "07";
    RectTransform& after = MakeRect("after", row.transform(), {}, {50, 50});
    runner.AdvanceFrames(1);
    EXPECT_EQ(Lefts({&label, &after}), (std::vector<float>{240, 260}));

    text.text = "123";
    runner.AdvanceFrames(1);
    EXPECT_EQ(Lefts({&label, &after}), (std::vector<float>{240, 270}));

    // A jolt of a laid-out child (a punch tween writes the position) is left alone.
    label.transform().localPosition.y += 15;
    Vec2 jolted = label.anchoredPosition();
    runner.AdvanceFrames(3);
    EXPECT_EQ(label.anchoredPosition(), jolted);

    // Forcing a rebuild puts it back.
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(label.anchoredPosition().y, jolted.y - 15);
}

TEST_F(LayoutGroupTest, NestedGroupsUseTheirContentAsPreferredSize) {
    RectTransform& outer = MakeRect("outer", canvas.transform(), {}, {1000, 200});
    auto& row = outer.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.childControlWidth = true;
    row.childForceExpandWidth = false;
    RectTransform& inner = MakeRect("inner", outer.transform());
    auto& column = inner.gameObject().AddComponent<VerticalLayoutGroup>();
    column.padding = {5, 5, 0, 0};
    MakeRect("wide", inner.transform(), {}, {300, 20});
    MakeRect("narrow", inner.transform(), {}, {100, 20});
    RectTransform& next = MakeRect("next", outer.transform(), {}, {50, 50});
    runner.AdvanceFrames(1);
    EXPECT_EQ(inner.size().x, 310);
    EXPECT_EQ(next.canvasRect().x, 40 + 310);
}

}  // namespace
}  // namespace engine
