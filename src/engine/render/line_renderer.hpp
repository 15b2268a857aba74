#pragma once

#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/render/renderer_component.hpp"

namespace engine {

// A polyline through its points, drawn as a flat ribbon turned towards the camera. Width and
// colour run linearly from the first point to the last; the colour is multiplied by the
// material's main colour (unlit). With fewer than two points nothing is drawn.
class LineRenderer : public RendererComponent {
  public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // true: the points are scene positions; false: they are local to the object's transform.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin, or drops points from the end.
    void SetPositionCount(int count);
    // An index outside 0..positionCount()-1 logs an error and changes nothing.
    void SetPosition(int index, Vec3 position);
    // An index outside the points logs an error and gives the origin.
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& positions);
    const std::vector<Vec3>& positions() const { return positions_; }

    // The points in scene space, whatever useWorldSpace says.
    std::vector<Vec3> WorldPositions() const;
    // Width and colour at a fraction 0..1 of the way from the first point to the last.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

  private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
