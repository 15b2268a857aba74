#pragma once

#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"

namespace engine {
class Camera;
}

namespace tandem {

class GridGenerator;
class ObjectHolder;

// Frames the board: the camera sits over the board's centre plus an offset and zooms out with
// the board's size.
class CameraController : public engine::Component {
  public:
    // Holder of the scene object that carries the GridGenerator.
    engine::Ref<ObjectHolder> gridGenerator;
    engine::Vec3 offset;
    float minZoom = 5.6f;
    float maxZoom = 11;
    float zoomLimiter = 10;
    // The camera on this object, taken when first started.
    engine::Ref<engine::Camera> cam;

    // Midpoint of the board's opposite corners plus offset.
    void MoveCamera();
    // minZoom + (maxZoom - minZoom) * clamp(d / zoomLimiter, 0, 1), d the distance from the
    // first non-black cell to the last corner: orthographic size, or field of view in degrees.
    void ZoomCamera();
    void RecalculateCamera();

  protected:
    void Start() override;

  private:
    GridGenerator* Generator() const;
};

}  // namespace tandem
