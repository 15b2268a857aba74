#pragma once

#include <cstdint>
#include <vector>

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
};

// Triangle list. Front faces wind counter-clockwise on screen under Camera's view and projection
// matrices (OpenGL's default front face), so back-face culling can stay on.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// The geometry of a primitive, for a backend to upload once per kind.
MeshData BuildMesh(MeshKind kind);

}  // namespace engine
