#include "engine/render/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Rounding of the shapes' edges, in scene units of the unscaled mesh, and how many steps each
// rounded edge is cut into.
constexpr float kCubeRounding = 0.09f;
constexpr float kTileRounding = 0.035f;
constexpr int kRoundingSteps = 2;
constexpr int kCylinderSegments = 32;

// Appends one rectangular face: centre `c`, half-axes `u` and `v` across it, outward normal
// `n`. The two triangles are ordered so that Cross(b - a, c - a) points into the shape: the
// view's flip of the Z axis turns that into counter-clockwise on screen.
void AddFace(MeshData& mesh, Vec3 c, Vec3 u, Vec3 v, Vec3 n) {
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({c - u - v, n, {0, 0}});
    mesh.vertices.push_back({c + u - v, n, {1, 0}});
    mesh.vertices.push_back({c + u + v, n, {1, 1}});
    mesh.vertices.push_back({c - u + v, n, {0, 1}});
    bool inward = Dot(Cross(u, v), n) < 0;
    if (inward) {
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 1, base + 2, base, base + 2, base + 3});
    } else {
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 2, base + 1, base, base + 3, base + 2});
    }
}

// Where a face's grid lines fall from -1 to 1 along one of its axes: dense inside the rounded
// bands at both ends (`band` of the half-extent), one span across the flat middle.
std::vector<float> GridLines(float band) {
    std::vector<float> lines;
    for (int i = 0; i <= kRoundingSteps; ++i) lines.push_back(-1 + band * i / kRoundingSteps);
    for (int i = kRoundingSteps; i >= 0; --i) lines.push_back(1 - band * i / kRoundingSteps);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// A box of half-size `h` whose edges and corners are rounded with radius `r`: every point of
// the sharp box's surface is pulled onto the rounded one (the inner box grown by r), and its
// normal points away from the inner box, so the light runs smoothly over the rounding.
struct RoundedBox {
    Vec3 h;
    float r;

    Vertex At(Vec3 onBox, Vec2 uv) const {
        Vec3 inner = h - Vec3{r, r, r};
        Vec3 q{std::clamp(onBox.x, -inner.x, inner.x), std::clamp(onBox.y, -inner.y, inner.y),
               std::clamp(onBox.z, -inner.z, inner.z)};
        Vec3 n = (onBox - q).Normalized();
        return {q + n * r, n, uv};
    }

    // One face as a grid: centre direction `n`, axes `u` and `v` (unit, across the face).
    void AddFace(MeshData& mesh, Vec3 n, Vec3 u, Vec3 v) const {
        float nh = std::fabs(Dot(h, n)), uh = std::fabs(Dot(h, u)), vh = std::fabs(Dot(h, v));
        std::vector<float> us = GridLines(r / uh), vs = GridLines(r / vh);
        auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (float b : vs)
            for (float a : us)
                mesh.vertices.push_back(
                    At(n * nh + u * (a * uh) + v * (b * vh), {(a + 1) / 2, (b + 1) / 2}));
        bool inward = Dot(Cross(u, v), n) < 0;
        auto columns = static_cast<uint32_t>(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
            for (uint32_t i = 0; i + 1 < columns; ++i) {
                uint32_t a = base + j * columns + i, b = a + 1, c = a + columns + 1,
                         d = a + columns;
                if (inward)
                    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
                else
                    mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
            }
        }
    }

    MeshData Build() const {
        MeshData mesh;
        AddFace(mesh, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
        AddFace(mesh, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
        AddFace(mesh, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
        AddFace(mesh, {0, -1, 0}, {1, 0, 0}, {0, 0, -1});
        AddFace(mesh, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
        AddFace(mesh, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
        return mesh;
    }
};

void Append(MeshData& to, const MeshData& part, Vec3 offset) {
    auto base = static_cast<uint32_t>(to.vertices.size());
    for (Vertex v : part.vertices) {
        v.position = v.position + offset;
        to.vertices.push_back(v);
    }
    for (uint32_t i : part.indices) to.indices.push_back(base + i);
}

// Four rounded bars around the edge of a tile.
MeshData Frame() {
    float h = kTileHeight / 2, bar = kFrameBar / 2, inset = 0.5f - bar;
    // The bars across run into the middle of the bars along, a hair lower, so their rounded
    // ends hide inside and the corners read as one piece.
    constexpr float kLower = 0.002f;
    MeshData along = RoundedBox{{0.5f, h, bar}, kTileRounding}.Build();
    MeshData across = RoundedBox{{bar, h - kLower / 2, inset}, kTileRounding}.Build();
    MeshData mesh;
    Append(mesh, along, {0, 0, inset});
    Append(mesh, along, {0, 0, -inset});
    Append(mesh, across, {inset, -kLower / 2, 0});
    Append(mesh, across, {-inset, -kLower / 2, 0});
    return mesh;
}

// Four rounded slabs in the quarters of a tile, kSplitGap apart.
MeshData SplitTile() {
    float half = (0.5f - kSplitGap / 2) / 2, centre = kSplitGap / 2 + half;
    MeshData quarter = RoundedBox{{half, kTileHeight / 2, half}, kTileRounding}.Build();
    MeshData mesh;
    for (float x : {-centre, centre})
        for (float z : {-centre, centre}) Append(mesh, quarter, {x, 0, z});
    return mesh;
}

// A round side of `segments` flat strips with smooth normals, and two flat caps.
MeshData Cylinder(int segments) {
    MeshData mesh;
    auto ring = [segments](int i) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
        return Vec3{std::cos(angle), 0, std::sin(angle)};
    };
    auto add = [&](Vec3 p, Vec3 n, Vec2 uv) {
        mesh.vertices.push_back({p, n, uv});
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    };
    for (int i = 0; i < segments; ++i) {
        Vec3 a = ring(i), b = ring(i + 1);
        float ua = static_cast<float>(i) / segments;
        float ub = static_cast<float>(i + 1) / segments;
        uint32_t a0 = add(a * 0.5f + Vec3{0, -0.5f, 0}, a, {ua, 0});
        uint32_t b0 = add(b * 0.5f + Vec3{0, -0.5f, 0}, b, {ub, 0});
        uint32_t b1 = add(b * 0.5f + Vec3{0, 0.5f, 0}, b, {ub, 1});
        uint32_t a1 = add(a * 0.5f + Vec3{0, 0.5f, 0}, a, {ua, 1});
        // Counter-clockwise seen from outside after the view's flip (as AddFace orders them).
        mesh.indices.insert(mesh.indices.end(), {a0, b0, b1, a0, b1, a1});
        for (float y : {0.5f, -0.5f}) {
            Vec3 n{0, y * 2, 0};
            uint32_t c = add({0, y, 0}, n, {0.5f, 0.5f});
            uint32_t p = add(a * 0.5f + Vec3{0, y, 0}, n, {0.5f + a.x / 2, 0.5f + a.z / 2});
            uint32_t q = add(b * 0.5f + Vec3{0, y, 0}, n, {0.5f + b.x / 2, 0.5f + b.z / 2});
            if (y > 0)
                mesh.indices.insert(mesh.indices.end(), {c, p, q});
            else
                mesh.indices.insert(mesh.indices.end(), {c, q, p});
        }
    }
    return mesh;
}

}  // namespace

MeshData BuildMesh(MeshKind kind) {
    switch (kind) {
        case MeshKind::Cube:
            return RoundedBox{{0.5f, 0.5f, 0.5f}, kCubeRounding}.Build();
        case MeshKind::Tile:
            return RoundedBox{{0.5f, kTileHeight / 2, 0.5f}, kTileRounding}.Build();
        case MeshKind::Quad: {
            MeshData mesh;
            AddFace(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
            return mesh;
        }
        case MeshKind::Frame:
            return Frame();
        case MeshKind::Cylinder:
            return Cylinder(kCylinderSegments);
        case MeshKind::SplitTile:
            return SplitTile();
    }
    return {};
}

MeshData RoundedBoxMesh(Vec3 halfSize, float radius) {
    float most = std::min({halfSize.x, halfSize.y, halfSize.z});
    return RoundedBox{halfSize, std::clamp(radius, 0.0f, most)}.Build();
}

MeshData CylinderMesh(int segments) {
    return Cylinder(std::max(segments, 3));
}

void AppendMesh(MeshData& to, const MeshData& part, const Mat4& transform, Color tint) {
    Mat4 normals = transform.Inverse().Transposed();
    auto base = static_cast<uint32_t>(to.vertices.size());
    for (Vertex v : part.vertices) {
        v.position = transform.MultiplyPoint3x4(v.position);
        v.normal = normals.MultiplyVector(v.normal).Normalized();
        v.color = v.color * tint;
        to.vertices.push_back(v);
    }
    // A mirroring transform turns faces inside out: their winding is turned back.
    bool mirrored = transform.Determinant() < 0;
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        uint32_t a = base + part.indices[i], b = base + part.indices[i + 1],
                 c = base + part.indices[i + 2];
        if (mirrored) std::swap(b, c);
        to.indices.insert(to.indices.end(), {a, b, c});
    }
}

}  // namespace engine
