#include "board/camera_controller.hpp"

#include <algorithm>

#include "board/grid_generator.hpp"
#include "core/object_holder.hpp"
#include "engine/render/camera.hpp"
#include "engine/transform.hpp"

namespace tandem {

void CameraController::Start() {
    cam = GetComponent<engine::Camera>();
}

void CameraController::RecalculateCamera() {
    MoveCamera();
    ZoomCamera();
}

void CameraController::MoveCamera() {
    GridGenerator* generator = Generator();
    if (!generator) return;
    engine::Vec3 corner = generator->GetGroundPosition(0, 0);
    engine::Vec3 opposite =
        generator->GetGroundPosition(generator->rows() - 1, generator->columns() - 1);
    transform().SetPosition((corner + opposite) * 0.5f + offset);
}

void CameraController::ZoomCamera() {
    GridGenerator* generator = Generator();
    if (!generator) return;
    // Asked before the first Start: take the camera now.
    if (!cam) cam = GetComponent<engine::Camera>();
    engine::Camera* camera = cam.get();
    if (!camera) return;
    float d = engine::Distance(generator->GetGroundFirst(true), generator->GetGroundFirst(false));
    float t = zoomLimiter != 0 ? std::clamp(d / zoomLimiter, 0.0f, 1.0f) : 1.0f;
    float zoom = minZoom + (maxZoom - minZoom) * t;
    if (camera->orthographic)
        camera->orthographicSize = zoom;
    else
        camera->fieldOfView = zoom;
}

GridGenerator* CameraController::Generator() const {
    ObjectHolder* holder = gridGenerator.get();
    if (!holder) return nullptr;
    engine::SceneObject* object = holder->held.get();
    return object ? object->GetComponent<GridGenerator>() : nullptr;
}

}  // namespace tandem
