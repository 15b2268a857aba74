/*
 * Builds the view and projection matrices from the transform and the lens fields on each call, and
 * uses them to go between scene points and pixels. WorldToScreenPoint applies them forwards;
 * ScreenPointToRay inverts their product, and ScreenToWorldPoint walks along the resulting ray. No
 * matrix is kept, so a changed field counts from the next call.
 */
#include "engine/render/camera.hpp"

#include "engine/engine.hpp"

namespace engine {
namespace {

float AspectOf(Vec2 screenSize) {
    return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
}

// Pixel to normalised device coordinates (-1..1 across the screen).
Vec2 ToNdc(Vec2 screen, Vec2 size) {
    return {size.x > 0 ? screen.x / size.x * 2 - 1 : 0, size.y > 0 ? screen.y / size.y * 2 - 1 : 0};
}

}  // namespace

Mat4 Camera::ViewMatrix() const {
    return Mat4::CameraView(transform().position(), transform().rotation());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (aspect <= 0) aspect = 1;
    if (!orthographic)
        return ShiftLens(Mat4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane),
                         lensShift);
    float h = orthographicSize;
    // A half height of 5 at aspect 2 shows x from -10 to 10.
    float w = h * aspect;
    return ShiftLens(Mat4::Orthographic(-w, w, -h, h, nearClipPlane, farClipPlane), lensShift);
}

Mat4 Camera::ShiftLens(Mat4 projection, Vec2 shift) {
    if (shift.x == 0 && shift.y == 0) return projection;
    // x / w and y / w move by the shift: add it times w (the fourth row) to x and y.
    for (int col = 0; col < 4; ++col) {
        projection(0, col) += shift.x * projection(3, col);
        projection(1, col) += shift.y * projection(3, col);
    }
    return projection;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    Vec3 view = ViewMatrix().MultiplyPoint3x4(world);
    Vec4 clip = ProjectionMatrix(AspectOf(screenSize)) * Vec4(view, 1);
    // Avoids dividing by zero for a point level with a perspective eye.
    float w = clip.w != 0 ? clip.w : 1;
    float nx = clip.x / w, ny = clip.y / w;
    // Maps -1..1 to 0..size, so nx = 0 on an 800 pixel width gives 400. View space looks down -Z,
    // hence the sign change for depth.
    return {(nx + 1) * 0.5f * screenSize.x, (ny + 1) * 0.5f * screenSize.y, -view.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen, Vec2 screenSize) const {
    Vec2 ndc = ToNdc(screen, screenSize);
    Mat4 inverse = ViewProjectionMatrix(AspectOf(screenSize)).Inverse();
    // Depths -1 and 1 are the near and far planes in OpenGL's normalised coordinates.
    Vec3 nearPoint = inverse.MultiplyPoint({ndc.x, ndc.y, -1});
    Vec3 farPoint = inverse.MultiplyPoint({ndc.x, ndc.y, 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const {
    Ray ray = ScreenPointToRay({screen.x, screen.y}, screenSize);
    // The ray starts on the near plane; step along it to the asked depth along forward.
    Vec3 forward = transform().forward();
    float along = Dot(ray.direction, forward);
    // A ray at right angles to forward or heading backwards never gains depth, and the division
    // below would blow up.
    if (along <= 1e-6f) return ray.origin;
    float start = Dot(ray.origin - transform().position(), forward);
    // The ray may slant, so the missing depth is divided by its forward share: from 0.3 to 10.3 at
    // a share of 0.5 takes 20 units.
    return ray.GetPoint((screen.z - start) / along);
}

Camera* Camera::Main(const Engine& engine) {
    Camera* first = nullptr;
    for (Camera* c : engine.FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().tag == "MainCamera") return c;
        // Kept as the fallback while the search goes on for a tagged camera.
        if (!first) first = c;
    }
    return first;
}

}  // namespace engine
