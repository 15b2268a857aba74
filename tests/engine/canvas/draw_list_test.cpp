/*
 * Checks what a collected draw list holds: which graphics are in it, in what order, with what
 * opacity and at which screen corners. Scenes are built with the fixture's helpers and read back
 * through CollectCanvasDrawList without running a frame. The returned items are a snapshot, so the
 * tests collect again after changing a group or a colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.hpp"
#include "engine/canvas/canvas_draw_list.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"

namespace engine {
namespace {

using DrawListTest = CanvasTest;

constexpr Color kRedHalf() {
    return {1, 0, 0, 0.5f};
}

// Turns a list into its objects' names so that order can be compared at a glance. It follows each
// item's graphic pointer, so those objects must still exist.
std::vector<std::string> Names(const std::vector<CanvasDrawItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.graphic->gameObject().name);
    return out;
}

TEST_F(DrawListTest, NestedGroupsMultiplyAlphaUpToOneThatIgnoresItsParents) {
    Canvas& canvas = MakeCanvas();
    RectTransform& outer = MakeRect("outer", canvas.transform());
    outer.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    RectTransform& inner = MakeRect("inner", outer.transform());
    CanvasGroup& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    innerGroup.alpha = 0.4f;
    innerGroup.interactable = false;
    RectTransform& leaf = MakeRect("leaf", inner.transform());
    Image& image = leaf.gameObject().AddComponent<Image>();
    image.color = {1, 1, 1, 0.5f};

    auto items = CollectCanvasDrawList(engine);
    ASSERT_EQ(items.size(), 1u);
    // 0.5 from the outer group times 0.4 from the inner one; the image's own 0.5 then brings the
    // final colour to 0.1.
    EXPECT_FLOAT_EQ(items[0].groupAlpha, 0.2f);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.1f) << "the image's own alpha is multiplied in too";
    GroupState state = EffectiveGroupState(leaf.gameObject());
    EXPECT_FLOAT_EQ(state.alpha, 0.2f);
    // One group that is not interactable is enough to switch off everything inside it, even though
    // the outer group allows it.
    EXPECT_FALSE(state.interactable);
    EXPECT_TRUE(state.blocksRaycasts);

    innerGroup.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CollectCanvasDrawList(engine)[0].groupAlpha, 0.4f);
    innerGroup.SetEnabled(false);
    // Disabling the inner group also cancels its ignoreParentGroups, so the outer 0.5 applies
    // again.
    EXPECT_FLOAT_EQ(CollectCanvasDrawList(engine)[0].groupAlpha, 0.5f) << "disabled: no effect";
    EXPECT_TRUE(EffectiveGroupState(leaf.gameObject()).interactable);
}

TEST_F(DrawListTest, ItemsComeInCanvasThenHierarchyOrderWithScreenCorners) {
    SetScreen(540, 960);  // half scale
    Canvas& top = MakeCanvas("top canvas", 1);
    Canvas& bottom = MakeCanvas("bottom canvas", 0);
    RectTransform& panel = MakeRect("panel", bottom.transform(), {100, 0}, {200, 100});
    panel.gameObject().AddComponent<Image>();
    MakeRect("child", panel.transform()).gameObject().AddComponent<Image>();
    MakeRect("sibling", bottom.transform()).gameObject().AddComponent<Image>();
    MakeRect("hidden", bottom.transform()).gameObject().AddComponent<Image>().SetEnabled(false);
    RectTransform& label = MakeRect("label", top.transform(), {}, {200, 100});
    Text& text = label.gameObject().AddComponent<Text>();
    text.text = "hi";

    auto items = CollectCanvasDrawList(engine);
    // The canvas with the lower sortingOrder comes first although it was created second. Within a
    // canvas a parent precedes its children, and those precede the parent's next sibling. The
    // disabled image is left out.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"panel", "child", "sibling", "label"}));
    const CanvasDrawItem& p = items[0];
    // At half scale the panel's centre is (270 + 50, 480) and its half-size 50 x 25. Corner 0 is
    // therefore the lower left and corner 2 the upper right, with y growing upwards.
    EXPECT_EQ(p.corners[0], (Vec2{270, 455}));
    EXPECT_EQ(p.corners[2], (Vec2{370, 505}));
    EXPECT_FLOAT_EQ(p.pixelsPerUnit(), 0.5f);

    const CanvasDrawItem& t = items.back();
    ASSERT_EQ(t.kind, CanvasDrawItem::Kind::Text);
    ASSERT_EQ(t.textLayout->lines.size(), 1u);
    // Text coordinates run from the upper-left corner downwards.
    EXPECT_EQ(t.FromTopLeft({0, 0}), (Vec2{220, 505}));
    EXPECT_EQ(t.FromTopLeft({200, 100}), (Vec2{320, 455}));
    // The colour changes after `t` was collected. The run passed in comes from a fresh list, and
    // the result must be the new colour.
    text.color = kRedHalf();
    EXPECT_EQ(t.RunColor(CollectCanvasDrawList(engine).back().textLayout->lines[0].runs[0]),
              kRedHalf());
}

}  // namespace
}  // namespace engine
