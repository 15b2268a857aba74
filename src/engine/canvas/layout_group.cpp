/*
 * Measures the children of a layout group and lines them up along a main axis, x for a row and y
 * for a column. LayoutChildren picks who takes part and ChildSize how large each one counts;
 * preferredSize and CurrentSignature both build on these two. Rebuild stores the signature and
 * places the children from the sizes recorded in it, while NeedsRebuild compares a fresh signature
 * with the stored one. Preferred sizes recurse: a child that is itself a group measures its own
 * children the same way.
 */
#include "engine/canvas/layout_group.hpp"

#include <algorithm>

#include "engine/canvas/image.hpp"
#include "engine/canvas/layout_element.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/scene_object.hpp"

namespace engine {
namespace {

float Axis(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The first active source wins, so an object with both a group and a background image is sized by
// the group's content. An image without a sprite is passed over.
Vec2 OwnPreferred(RectTransform& child) {
    SceneObject& o = child.gameObject();
    if (auto* group = o.GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled())
        return group->preferredSize();
    if (auto* text = o.GetComponent<Text>(); text && text->isActiveAndEnabled())
        return text->preferredSize();
    if (auto* image = o.GetComponent<Image>();
        image && image->isActiveAndEnabled() && image->sprite)
        return image->preferredSize();
    return child.size();
}

}  // namespace

Vec2 LayoutPreferredSize(RectTransform& child) {
    Vec2 size = OwnPreferred(child);
    if (LayoutElement* e = child.parts().layoutElement.get(); e && e->enabled()) {
        // The axes are overridden separately, and 0 is a real override, since only negative values
        // mean unset.
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        SceneObject& o = t->gameObject();
        if (!o.activeSelf()) continue;
        auto* r = o.GetComponent<RectTransform>();
        if (!r) continue;
        if (LayoutElement* e = r->parts().layoutElement.get(); e && e->enabled() && e->ignoreLayout)
            continue;
        out.push_back(r);
    }
    return out;
}

Vec2 LayoutGroup::ChildSize(RectTransform& child) const {
    Vec2 current = child.size();
    // Leaving early spares the recursive measuring when neither axis is controlled.
    if (!childControlWidth && !childControlHeight) return current;
    Vec2 preferred = LayoutPreferredSize(child);
    return {childControlWidth ? preferred.x : current.x,
            childControlHeight ? preferred.y : current.y};
}

// Children counted at 40x20 and 60x30 in a row with spacing 10 and no padding give 40 + 60 + 10 =
// 110 wide and max(20, 30) = 30 high.
Vec2 LayoutGroup::preferredSize() {
    int main = vertical_ ? 1 : 0;
    float along = 0, across = 0;
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        Vec2 s = ChildSize(*c);
        along += Axis(s, main);
        across = std::max(across, Axis(s, 1 - main));
    }
    // Without the empty check, the unsigned size() - 1 would wrap round to a huge number.
    if (!children.empty()) along += spacing * (children.size() - 1);
    float w = padding.left + padding.right + (vertical_ ? across : along);
    float h = padding.top + padding.bottom + (vertical_ ? along : across);
    return {w, h};
}

LayoutGroup::Signature LayoutGroup::CurrentSignature() {
    Signature s;
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    s.size = own ? own->size() : Vec2{};
    s.padding = padding;
    s.spacing = spacing;
    s.alignment = childAlignment;
    s.flags = childControlWidth | childControlHeight << 1 | childForceExpandWidth << 2 |
              childForceExpandHeight << 3;
    // The pairs keep sibling order, so a mere swap of two children already makes the signatures
    // differ.
    for (RectTransform* c : LayoutChildren()) s.children.push_back({c, ChildSize(*c)});
    return s;
}

bool LayoutGroup::NeedsRebuild() {
    return !built_ || !(CurrentSignature() == last_);
}

void LayoutGroup::Rebuild() {
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    last_ = CurrentSignature();
    built_ = true;

    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const Vec2 ownSize = own->size();
    const float mainStart = vertical_ ? padding.top : padding.left;
    const float mainPad = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    const float crossStart = vertical_ ? padding.left : padding.top;
    const float crossPad = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
    const float availMain = Axis(ownSize, main) - mainPad;
    const float availCross = Axis(ownSize, cross) - crossPad;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const float alignMain = AnchorFraction(childAlignment, !vertical_);
    const float alignCross = AnchorFraction(childAlignment, vertical_);

    const std::vector<std::pair<const RectTransform*, Vec2>>& children = last_.children;
    const size_t n = children.size();
    if (n == 0) return;
    std::vector<float> sizes;
    float total = spacing * (n - 1);
    for (const auto& [child, size] : children) {
        sizes.push_back(Axis(size, main));
        total += sizes.back();
    }
    // In a row 300 wide without padding, children of 50 and 70 with spacing 10 total 130, so extra
    // is 170. Force-expand adds 85 to each child when the size is controlled (135 + 10 + 155 =
    // 300), otherwise 85 to each slot. When nothing expands, or extra is negative, the whole run
    // shifts by the alignment fraction instead; at 0.5 an overflow of 40 starts 20 before the
    // padding edge.
    float extra = availMain - total;
    float slotExtra = 0, cursor = mainStart;
    if (extra > 0 && expandMain) {
        if (controlMain)
            for (float& s : sizes) s += extra / n;
        else
            slotExtra = extra / n;
    } else {
        cursor += extra * alignMain;
    }

    for (size_t i = 0; i < n; ++i) {
        auto* child = const_cast<RectTransform*>(children[i].first);
        float along = sizes[i];
        float posMain = cursor + slotExtra * alignMain;
        cursor += along + slotExtra + spacing;
        float across = Axis(children[i].second, cross);
        // Without control the child keeps its own cross size, and the alignment alone decides
        // where it sits in the free space.
        if (controlCross && expandCross) across = availCross;
        float posCross = crossStart + (availCross - across) * alignCross;

        float left = vertical_ ? posCross : posMain, top = vertical_ ? posMain : posCross;
        float w = vertical_ ? across : along, h = vertical_ ? along : across;
        // Both anchors go to the parent's upper-left corner, so sizeDelta becomes the size itself.
        // They must be set before SetAnchoredPosition, which derives the local position from them.
        // Since y grows upwards, offsets from the top are negated: top 10, height 20 and pivot 0.5
        // give y = -(10 + 10) = -20.
        child->anchorMin = child->anchorMax = {0, 1};
        child->sizeDelta = {w, h};
        child->SetAnchoredPosition({left + child->pivot.x * w, -(top + (1 - child->pivot.y) * h)});
    }
}

}  // namespace engine
