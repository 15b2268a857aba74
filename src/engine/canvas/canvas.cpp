/*
 * Derives a canvas's scale and size from the screen size held by the EventSystem, and lays a root
 * canvas over the screen. ApplyScreen and canvasSize both divide the screen by scaleFactor; nested
 * canvases are left as they are.
 */
#include "engine/canvas/canvas.hpp"

#include <algorithm>

#include "engine/canvas/event_system.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"

namespace engine {

float Canvas::scaleFactor() const {
    Vec2 screen = engine().Get<EventSystem>().screenSize();
    // A reference side of 0 or less gives a ratio of 1 instead of a division by zero.
    float sx = referenceResolution.x > 0 ? screen.x / referenceResolution.x : 1;
    float sy = referenceResolution.y > 0 ? screen.y / referenceResolution.y : 1;
    switch (scaleMode) {
        case CanvasScaleMode::Fit:
            // The smaller ratio keeps the whole reference area on screen: 1920x1080 on a 1280x1024
            // screen gives 0.667 and 0.948, so 0.667 is used and the canvas measures 1920x1536.
            return std::min(sx, sy);
        case CanvasScaleMode::MatchWidth:
            return sx;
        case CanvasScaleMode::MatchHeight:
            return sy;
        case CanvasScaleMode::ConstantPixelSize:
            return 1;
    }
    return 1;
}

Vec2 Canvas::canvasSize() const {
    Vec2 screen = engine().Get<EventSystem>().screenSize();
    float k = scaleFactor();
    return k > 0 ? screen / k : Vec2{};
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

RectTransform& Canvas::rectTransform() const {
    return RequireRectTransform(gameObject());
}

void Canvas::ApplyScreen() {
    if (!isRootCanvas()) return;
    Vec2 screen = engine().Get<EventSystem>().screenSize();
    float k = scaleFactor();
    RectTransform& r = rectTransform();
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = k > 0 ? screen / k : Vec2{};
    // The pivot is the centre, so half the screen size makes the scaled rectangle cover it
    // exactly.
    transform().SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    transform().SetRotation(Quat::Identity());
    transform().localScale = {k, k, 1};
}

void Canvas::Awake() {
    RequireRectTransform(gameObject());
    ApplyScreen();
}

void Canvas::OnEnable() {
    engine().Get<EventSystem>().RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    // Looked up with Find and tested, so disabling still works when there is no EventSystem.
    if (auto* events = engine().Find<EventSystem>()) events->UnregisterCanvas(*this);
}

}  // namespace engine
