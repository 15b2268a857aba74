/*
 * Turns anchors, pivot and sizeDelta into sizes and positions, and maps between an element's own
 * space and the screen. Sizes are worked out recursively from the parent rectangles on every call.
 * SyncIn reconciles the anchored position with the Transform's localPosition, using the last
 * written value to tell which of them changed. Screen queries first run SyncChain, so that every
 * position up to the root is current, and then multiply the local maps along the parent chain.
 */
#include "engine/canvas/rect_transform.hpp"

#include <algorithm>
#include <vector>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/layout_element.hpp"
#include "engine/canvas/layout_group.hpp"
#include "engine/scene_object.hpp"

namespace engine {

// Looks at the direct parent only: a plain Transform in between yields null, and the callers then
// use a zero parent size.
RectTransform* RectTransform::parentRect() const {
    Transform* parent = gameObject().transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // The loop does not stop at the first hit, so the topmost canvas replaces any nested one.
    for (Transform* t = &gameObject().transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

// Undoes the translation, then applies the inverse 2x2 matrix. With scale 2 and tx = 10, screen x
// = 14 becomes (2 * 4) / 4 = 2. On failure `local` is left untouched.
bool Affine2::Invert(Vec2 screen, Vec2& local) const {
    float det = a * d - b * c;
    if (det == 0) return false;
    float x = screen.x - tx, y = screen.y - ty;
    local = {(d * x - b * y) / det, (a * y - c * x) / det};
    return true;
}

Affine2 Affine2::Local(const Transform& t) {
    Vec3 ex = t.localRotation * Vec3{t.localScale.x, 0, 0};
    Vec3 ey = t.localRotation * Vec3{0, t.localScale.y, 0};
    return {ex.x, ey.x, ex.y, ey.y, t.localPosition.x, t.localPosition.y};
}

Affine2 Affine2::World(const Transform& t) {
    Affine2 m = Local(t);
    // The product applies its right operand first, so each ancestor has to be multiplied in from
    // the left.
    for (const Transform* p = t.parent(); p; p = p->parent()) m = Local(*p) * m;
    return m;
}

// With anchors 0 and 1 in a parent 800 wide, a sizeDelta of -20 gives 780; with equal anchors
// sizeDelta is the size.
Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vec2 RectTransform::size() const {
    RectTransform* parent = parentRect();
    return SizeIn(parent ? parent->size() : Vec2{});
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// Solves SizeIn for sizeDelta: a width of 300 with anchors 0 to 0.5 in a parent 800 wide needs 300
// - 400 = -100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
    RectTransform* parent = parentRect();
    Vec2 parentSize = parent ? parent->size() : Vec2{};
    if (axis == 0)
        sizeDelta.x = value - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = value - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::Sync() {
    RectTransform* parent = parentRect();
    if (parent)
        SyncIn(parent->pivot, parent->size());
    else
        SyncIn({}, {});
}

void RectTransform::SyncIn(Vec2 parentPivot, Vec2 parentSize) {
    // The anchor reference point, relative to the parent's pivot.
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    // For a parent 200 wide with pivot 0.5 and both anchors at 0, the reference is -100, so an
    // anchored x of 30 gives local x = -70.
    Vec2 reference{(ax - parentPivot.x) * parentSize.x, (ay - parentPivot.y) * parentSize.y};

    Vec3& local = transform().localPosition;
    // The exact comparison works because written_ is a copy of what was stored; a difference means
    // someone else moved the Transform. Otherwise anchored_ stands and the position follows a
    // changed reference.
    if (local.x != written_.x || local.y != written_.y)
        anchored_ = {local.x - reference.x, local.y - reference.y};
    local.x = reference.x + anchored_.x;
    local.y = reference.y + anchored_.y;
    written_ = {local.x, local.y};
}

void RectTransform::SyncChain() {
    std::vector<Transform*> chain;
    for (Transform* t = &transform(); t; t = t->parent()) chain.push_back(t);
    // Runs from the root down, so a root canvas has applied the screen before the rectangles below
    // it read their parent's size.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject& object = (*it)->gameObject();
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
            canvas->ApplyScreen();
        else if (auto* r = object.GetComponent<RectTransform>())
            r->Sync();
    }
}

Vec2 RectTransform::anchoredPosition() {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Takes in a pending outside write first; otherwise the second Sync would mistake it for a
    // newer move and overwrite the requested position.
    Sync();
    anchored_ = position;
    Sync();
}

Vec3 RectTransform::anchoredPosition3D() {
    Vec2 p = anchoredPosition();
    return {p.x, p.y, transform().localPosition.z};
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
    SetAnchoredPosition({position.x, position.y});
    transform().localPosition.z = position.z;
}

std::array<Vec2, 4> RectTransform::GetScreenCorners() {
    SyncChain();
    Rect r = rect();
    Affine2 m = Affine2::World(transform());
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
            m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
}

// Bounds of a turned element exceed its sides: a 100x100 square at 45 degrees spans about 141
// pixels.
Rect RectTransform::screenRect() {
    auto c = GetScreenCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::canvasRect() {
    Rect s = screenRect();
    Canvas* canvas = rootCanvas();
    if (!canvas) return s;
    float k = canvas->scaleFactor();
    if (k <= 0) return {};
    return {s.x / k, s.y / k, s.width / k, s.height / k};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    SyncChain();
    Vec2 local;
    Affine2::World(transform()).Invert(screenPoint, local);
    return local;
}

// Testing in local space keeps the hit exact for a turned element, where its screen bounds would
// also cover empty corners.
bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) {
    SyncChain();
    Vec2 local;
    return Affine2::World(transform()).Invert(screenPoint, local) && rect().Contains(local);
}

// The reference points into the cache, and a later lookup replaces its contents, so copy a list
// before running code that may add or destroy components.
const RectTransform::Parts& RectTransform::parts() {
    const auto& components = gameObject().components();
    auto dead = [](const auto& refs) {
        for (const auto& r : refs)
            if (!r) return true;
        return false;
    };
    // Components are only ever added or destroyed: a new count or a dead entry means a change.
    bool elementGone = partsHadElement_ && !parts_.layoutElement;
    // The count starts at size_t(-1), which forces the first lookup. Dead entries are checked too,
    // because one removal plus one addition leaves the count the same.
    if (components.size() == partsComponentCount_ && !elementGone && !dead(parts_.graphics) &&
        !dead(parts_.groups) && !dead(parts_.layoutGroups))
        return parts_;
    parts_ = {};
    for (const auto& c : components) {
        Component* p = c.get();
        if (auto* g = dynamic_cast<Graphic*>(p))
            parts_.graphics.push_back(g);
        else if (auto* cg = dynamic_cast<CanvasGroup*>(p))
            parts_.groups.push_back(cg);
        else if (auto* lg = dynamic_cast<LayoutGroup*>(p))
            parts_.layoutGroups.push_back(lg);
        else if (auto* le = dynamic_cast<LayoutElement*>(p); le && !parts_.layoutElement)
            parts_.layoutElement = le;
    }
    partsHadElement_ = static_cast<bool>(parts_.layoutElement);
    partsComponentCount_ = components.size();
    return parts_;
}

RectTransform& RequireRectTransform(SceneObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return object.AddComponent<RectTransform>();
}

}  // namespace engine
