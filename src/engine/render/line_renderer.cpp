/*
 * Holds a polyline's points and works out the width, colour and scene position along it. Indexed
 * access checks the range first and logs through OutOfRange, so a bad index never reaches the
 * vector. WidthAt and ColorAt take a fraction of the line, not a point index, and clamp it to
 * 0..1.
 */
#include "engine/render/line_renderer.hpp"

#include <algorithm>
#include <string>

#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace engine {
namespace {

std::string OutOfRange(const LineRenderer& line, int index) {
    return "LineRenderer on '" + line.gameObject().name + "': point " + std::to_string(index) +
           " is out of range (" + std::to_string(line.positionCount()) + " points)";
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0; without this, the cast to size_t would turn -1 into an enormous
    // size.
    positions_.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error(OutOfRange(*this, index));
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error(OutOfRange(*this, index));
        return {};
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vec3>& positions) {
    positions_ = positions;
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vec3> out;
    out.reserve(positions_.size());
    // The transform is applied on each call and nothing is cached, so the result follows an object
    // that has moved.
    for (Vec3 p : positions_) out.push_back(transform().TransformPoint(p));
    return out;
}

float LineRenderer::WidthAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    // Widths 0.1 and 0.5 at t = 0.25 give 0.1 + 0.4 x 0.25 = 0.2.
    return startWidth + (endWidth - startWidth) * t;
}

Color LineRenderer::ColorAt(float t) const {
    return Lerp(startColor, endColor, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace engine
