#pragma once

#include <vector>

#include "engine/canvas/text_layout.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

// Places the active children of its rectangle in a row (horizontal) or a column (vertical, top
// to bottom), in sibling order, inside `padding`, `spacing` apart.
//
// Child sizes: with control of a child size on an axis, the layout sets it: the child's
// preferred size (a LayoutElement's, a nested layout group's, a text's, an image's sprite size,
// else its current size), grown to share the free space when force-expand is on (along the row)
// or to the full height of the row (across it). Without control the child keeps its size, and
// force-expand along the row widens the child's slot instead. Whatever is left over is placed
// by `childAlignment`.
//
// The layout runs again (automatically, before input and before drawing) when something it
// depends on changed: its size or settings, the set or order of active children, or their
// sizes. Moving a laid-out child (a shake, a punch) does not trigger it.
class LayoutGroup : public Component {
  public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    bool vertical() const { return vertical_; }
    // Places the children now.
    void Rebuild();
    // Whether something the layout depends on changed since the last Rebuild.
    bool NeedsRebuild();
    // Padding plus the children's sizes as the layout would use them.
    Vec2 preferredSize();
    // The children the layout places, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

  protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    struct Signature {
        Vec2 size;
        RectOffset padding;
        float spacing = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        unsigned flags = 0;
        std::vector<std::pair<const RectTransform*, Vec2>> children;
        bool operator==(const Signature&) const = default;
    };
    Signature CurrentSignature();
    Vec2 ChildSize(RectTransform& child) const;

    bool vertical_;
    bool built_ = false;
    Signature last_;
};

// The size a layout group uses for `child` when it controls the child's size.
Vec2 LayoutPreferredSize(RectTransform& child);

}  // namespace engine
