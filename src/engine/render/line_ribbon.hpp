#pragma once

#include <vector>

#include "engine/math/vector.hpp"

namespace engine {

class LineRenderer;

// Where a line is seen from: a direction for an orthographic view, a point for a perspective.
struct LineViewpoint {
    bool orthographic = false;
    Vec3 forward{0, 0, 1};  // the view's direction (orthographic)
    Vec3 eye;               // the eye (perspective)
    Vec3 right{1, 0, 0};    // across the view, for lines seen end-on

    Vec3 ToViewer(Vec3 at) const;
};

struct RibbonVertex {
    Vec3 position;
    float along = 0;   // 0 at the first point, 1 at the last (for width and colour)
    float across = 0;  // 0 and 1 on the two edges, 0.5 on the line itself (for shading)
};

// The triangles (three vertices each) that draw a line as a flat band turned towards the
// viewer, as wide as the line at each point, with round caps at both ends and round joins at
// every bend, so that a thick line reads as one smooth stroke. A line of one point, or one
// whose points all coincide, draws nothing.
std::vector<RibbonVertex> BuildLineRibbon(const std::vector<Vec3>& points,
                                          const LineRenderer& widths,
                                          const LineViewpoint& viewpoint);

}  // namespace engine
