#include "engine/render/line_ribbon.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/line_renderer.hpp"

namespace engine {
namespace {

// Triangles in a half circle of a round cap; a join's full circle has twice as many.
constexpr int kCapSegments = 8;

// A fan of triangles around `centre` from direction `from` turning towards `towards` (both
// unit, at right angles) through `turn` radians, `radius` wide. The centre lies on the line
// (across 0.5); the rim is its edge (across 0 or 1 as it runs from one side to the other).
void AddFan(std::vector<RibbonVertex>& out, Vec3 centre, float along, Vec3 from, Vec3 towards,
            float radius, float turn, int segments) {
    auto rim = [&](int i) {
        float angle = turn * static_cast<float>(i) / static_cast<float>(segments);
        Vec3 direction = from * std::cos(angle) + towards * std::sin(angle);
        // Across follows the side component: +side is edge 1, -side edge 0.
        return RibbonVertex{centre + direction * radius, along, 0.5f + 0.5f * std::cos(angle)};
    };
    for (int i = 0; i < segments; ++i) {
        out.push_back({centre, along, 0.5f});
        out.push_back(rim(i));
        out.push_back(rim(i + 1));
    }
}

}  // namespace

Vec3 LineViewpoint::ToViewer(Vec3 at) const {
    return orthographic ? -forward : (eye - at).Normalized();
}

std::vector<RibbonVertex> BuildLineRibbon(const std::vector<Vec3>& points,
                                          const LineRenderer& widths,
                                          const LineViewpoint& viewpoint) {
    std::vector<RibbonVertex> out;
    if (points.size() < 2) return out;
    std::vector<float> distance(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i)
        distance[i] = distance[i - 1] + Distance(points[i], points[i - 1]);
    float total = distance.back();
    if (total <= 0) return out;

    // Each segment is a quad of its own; the round joins fill the wedges between them.
    auto sideOf = [&](Vec3 a, Vec3 b) {
        Vec3 side = Cross(b - a, viewpoint.ToViewer(a)).Normalized();
        return side.Length() < 0.5f ? viewpoint.right : side;
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec3 a = points[i], b = points[i + 1];
        if (Distance(a, b) <= 0) continue;
        Vec3 side = sideOf(a, b);
        float ta = distance[i] / total, tb = distance[i + 1] / total;
        float ha = widths.WidthAt(ta) / 2, hb = widths.WidthAt(tb) / 2;
        RibbonVertex a0{a - side * ha, ta, 0}, a1{a + side * ha, ta, 1};
        RibbonVertex b0{b - side * hb, tb, 0}, b1{b + side * hb, tb, 1};
        out.insert(out.end(), {a0, a1, b1, a0, b1, b0});
    }
    // Round caps: half circles beyond the first and last points.
    auto cap = [&](size_t at, size_t neighbour) {
        Vec3 outward = (points[at] - points[neighbour]).Normalized();
        Vec3 side =
            at == 0 ? sideOf(points[at], points[neighbour]) : sideOf(points[neighbour], points[at]);
        float t = distance[at] / total;
        AddFan(out, points[at], t, side, outward, widths.WidthAt(t) / 2, std::numbers::pi_v<float>,
               kCapSegments);
    };
    size_t last = points.size() - 1;
    size_t beforeLast = last - 1, afterFirst = 1;
    while (beforeLast > 0 && Distance(points[beforeLast], points[last]) <= 0) --beforeLast;
    while (afterFirst < last && Distance(points[afterFirst], points[0]) <= 0) ++afterFirst;
    cap(0, afterFirst);
    cap(last, beforeLast);
    // Round joins: a full circle at every inner point.
    for (size_t i = 1; i < last; ++i) {
        Vec3 side = sideOf(points[i - 1], points[i]);
        Vec3 tangent = Cross(viewpoint.ToViewer(points[i]), side).Normalized();
        float t = distance[i] / total;
        AddFan(out, points[i], t, side, tangent, widths.WidthAt(t) / 2,
               2 * std::numbers::pi_v<float>, 2 * kCapSegments);
    }
    return out;
}

}  // namespace engine
