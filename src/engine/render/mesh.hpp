#pragma once

#include <cstdint>
#include <vector>

#include "engine/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/math/vector.hpp"

namespace engine {

// The primitive shapes a MeshRenderer can draw. All are centred on the object's origin and are
// sized by its transform's scale. The solid ones have rounded edges and corners with smooth
// normals, so light catches their edges like a bevel.
enum class MeshKind {
    Cube,  // 1 x 1 x 1
    Tile,  // 1 wide (X), kTileHeight high (Y), 1 deep (Z): a flat slab for floors and markers
    Quad,  // 1 x 1 in the XY plane, facing -Z (towards a camera that looks along +Z)
    // A square frame as big as a Tile, its bars kFrameBar wide around an open middle: a marker
    // laid on a cell that shows its floor through the opening.
    Frame,
    // Upright, 1 across (X and Z), 1 high (Y), round in the XZ plane: buttons and posts.
    Cylinder,
    // A Tile split into four by narrow gaps (kSplitGap wide): ground that looks as if it may
    // break.
    SplitTile,
};
inline constexpr int kMeshKindCount = 6;

inline constexpr float kTileHeight = 0.1f;
inline constexpr float kFrameBar = 0.16f;
inline constexpr float kSplitGap = 0.07f;

struct Vertex {
    Vec3 position;
    Vec3 normal;  // outward, unit length
    Vec2 uv;      // 0..1 across each face
    // Multiplies the material's colour here: shades and tints within one surface (the darker
    // sides of a tile, a mark painted on it) that still follow the material.
    Color color = Color::White();
};

// Triangle list. Front faces wind counter-clockwise on screen under Camera's view and projection
// matrices (OpenGL's default front face), so back-face culling can stay on.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// The geometry of a primitive, for a backend to upload once per kind.
MeshData BuildMesh(MeshKind kind);

// Parts to build meshes from in code. A box of half-size `halfSize` with edges and corners
// rounded by `radius` (at most the smallest half-size), smooth normals over the rounding.
MeshData RoundedBoxMesh(Vec3 halfSize, float radius);
// Upright and round in the XZ plane, 1 across and 1 high, of `segments` flat strips.
MeshData CylinderMesh(int segments);
// Appends `part` moved by `transform` (normals turned with it), its vertex colours times `tint`.
void AppendMesh(MeshData& to, const MeshData& part, const Mat4& transform,
                Color tint = Color::White());
// Multiplies the vertex colour of every vertex of `mesh` from `first` on for which `where`
// holds.
template <class Where>
void TintVertices(MeshData& mesh, size_t first, Color tint, Where where) {
    for (size_t i = first; i < mesh.vertices.size(); ++i)
        if (where(mesh.vertices[i])) mesh.vertices[i].color = mesh.vertices[i].color * tint;
}

// A mesh made in code: a MeshRenderer whose customMesh is set draws it instead of its kind.
// Backends upload it when it is first drawn and again after Changed().
class Mesh : public Asset {
  public:
    MeshData data;
    void Changed() { ++version_; }
    uint64_t version() const { return version_; }

  private:
    uint64_t version_ = 1;
};

}  // namespace engine
