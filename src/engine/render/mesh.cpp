#include "engine/render/mesh.hpp"

namespace engine {
namespace {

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

MeshData Box(Vec3 size) {
    Vec3 h = size * 0.5f;
    MeshData mesh;
    AddFace(mesh, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {1, 0, 0});
    AddFace(mesh, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, {-1, 0, 0});
    AddFace(mesh, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, 1, 0});
    AddFace(mesh, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, {0, -1, 0});
    AddFace(mesh, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1});
    AddFace(mesh, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1});
    return mesh;
}

}  // namespace

MeshData BuildMesh(MeshKind kind) {
    switch (kind) {
        case MeshKind::Cube:
            return Box({1, 1, 1});
        case MeshKind::Tile:
            return Box({1, kTileHeight, 1});
        case MeshKind::Quad: {
            MeshData mesh;
            AddFace(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
            return mesh;
        }
    }
    return {};
}

}  // namespace engine
