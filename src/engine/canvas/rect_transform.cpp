#include "engine/canvas/rect_transform.hpp"

#include <algorithm>
#include <vector>

#include "engine/canvas/canvas.hpp"
#include "engine/scene_object.hpp"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Transform* parent = gameObject().transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &gameObject().transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

Vec2 RectTransform::size() const {
    RectTransform* parent = parentRect();
    Vec2 parentSize = parent ? parent->size() : Vec2{};
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
    RectTransform* parent = parentRect();
    Vec2 parentSize = parent ? parent->size() : Vec2{};
    if (axis == 0)
        sizeDelta.x = value - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = value - parentSize.y * (anchorMax.y - anchorMin.y);
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return {};
    Rect r = parent->rect();
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {r.x + ax * r.width, r.y + ay * r.height};
}

void RectTransform::Sync() {
    Vec3& local = transform().localPosition;
    Vec2 reference = AnchorReference();
    if (local.x != written_.x || local.y != written_.y)
        anchored_ = {local.x - reference.x, local.y - reference.y};
    local.x = reference.x + anchored_.x;
    local.y = reference.y + anchored_.y;
    written_ = {local.x, local.y};
}

void RectTransform::SyncChain() {
    std::vector<Transform*> chain;
    for (Transform* t = &transform(); t; t = t->parent()) chain.push_back(t);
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
    const Vec3 local[4] = {{r.xMin(), r.yMin(), 0},
                           {r.xMin(), r.yMax(), 0},
                           {r.xMax(), r.yMax(), 0},
                           {r.xMax(), r.yMin(), 0}};
    std::array<Vec2, 4> out;
    for (int i = 0; i < 4; ++i) {
        Vec3 w = transform().TransformPoint(local[i]);
        out[i] = {w.x, w.y};
    }
    return out;
}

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
    Vec3 p = transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return {p.x, p.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) {
    Vec3 scale = transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    return rect().Contains(ScreenToLocal(screenPoint));
}

RectTransform& RequireRectTransform(SceneObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return object.AddComponent<RectTransform>();
}

}  // namespace engine
