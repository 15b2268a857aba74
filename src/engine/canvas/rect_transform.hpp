#pragma once

#include <array>
#include <vector>

#include "engine/component.hpp"
#include "engine/math/vector.hpp"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;

// An axis-aligned rectangle: (x, y) is its lower-left corner, y grows upwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Lower and left edges are inside, upper and right edges outside, so two rectangles that
    // share an edge never both contain a point on it.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2-D affine map (screen = m * local + t), enough for the scales and turns about the view
// axis that UI elements use.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // columns: image of x (a, c), image of y (b, d)
    float tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    // The local point under a screen point; false when the map flattens everything (a zero
    // scale), which covers no point.
    bool Invert(Vec2 screen, Vec2& local) const;
    // The local-to-parent map of a transform, seen in the plane of the screen.
    static Affine2 Local(const class Transform& t);
    // The local-to-world map of a transform through its whole parent chain.
    static Affine2 World(const class Transform& t);
};

// The rectangle of a UI element, placed inside its parent's rectangle.
//
// Units are canvas units (the canvas's reference resolution, see Canvas). The element's size is
// parentSize * (anchorMax - anchorMin) + sizeDelta. Its pivot sits at `anchoredPosition` from the
// anchor reference point: the point between the anchors chosen by the pivot.
//
// The object's Transform stays the one truth for scale and rotation, and its localPosition always
// holds the pivot relative to the parent's pivot, so position tweens, shakes and Transform
// position() (which is in screen pixels under a canvas, origin bottom left) all work. A write to
// transform().localPosition is picked up as a new anchored position the next time the rectangle
// is read; a change of the parent's size keeps the anchored position, as layouts expect.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    // The anchored position with the local depth as z.
    Vec3 anchoredPosition3D();
    void SetAnchoredPosition3D(Vec3 position);

    // Size in canvas units (before this element's own scale).
    Vec2 size() const;
    // The rectangle in the element's own space, relative to its pivot.
    Rect rect() const;
    // Sets sizeDelta so that the size on one axis (0: x, 1: y) becomes `value`.
    void SetSizeWithCurrentAnchors(int axis, float value);
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }

    // The four corners in screen pixels (origin bottom left): lower left, upper left, upper
    // right, lower right. Scale and rotation along the parent chain are applied.
    std::array<Vec2, 4> GetScreenCorners();
    // The axis-aligned bounds of the screen corners.
    Rect screenRect();
    // The rectangle in the root canvas's units, origin at the canvas's lower-left corner.
    Rect canvasRect();
    // Whether a screen point (pixels) falls inside the rectangle.
    bool ContainsScreenPoint(Vec2 screenPoint);
    // The point in this element's own space (relative to its pivot) under a screen point.
    Vec2 ScreenToLocal(Vec2 screenPoint);

    // The canvas at the root of this element's UI tree, or null.
    Canvas* rootCanvas() const;
    RectTransform* parentRect() const;

    // Brings transform().localPosition up to date with the anchored position (or adopts a
    // position written to the Transform). Readers call it; the canvas walk calls it top-down.
    void Sync();
    // The same, given the parent's pivot and size (what the walk already knows).
    void SyncIn(Vec2 parentPivot, Vec2 parentSize);
    // The size inside a parent of the given size.
    Vec2 SizeIn(Vec2 parentSize) const;
    // Syncs every rectangle from the root canvas down to this one.
    void SyncChain();

    // The graphics, canvas groups and layout parts on this object, in component order (whether
    // enabled or not). Kept between frames and looked up again when the object's components
    // changed.
    struct Parts {
        std::vector<Ref<Graphic>> graphics;
        std::vector<Ref<CanvasGroup>> groups;
        std::vector<Ref<LayoutGroup>> layoutGroups;
        Ref<LayoutElement> layoutElement;
    };
    const Parts& parts();

  private:
    Parts parts_;
    size_t partsComponentCount_ = size_t(-1);
    bool partsHadElement_ = false;
    Vec2 anchored_;
    Vec2 written_;  // the localPosition x, y last written by Sync
};

// The RectTransform of `object`, added if it has none.
RectTransform& RequireRectTransform(SceneObject& object);

}  // namespace engine
