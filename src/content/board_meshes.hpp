#pragma once

namespace engine {
class Engine;
class Mesh;
}  // namespace engine

namespace tandem {

// The board's shapes, made in code. Each is made the first time it is asked for (when the first
// board is built, never before the first screen) and kept as a mesh asset for the whole run.
// Tiles are one unit across; their top is at kBoardGroundTop and their body reaches down to
// kBoardGroundBottom, their sides shaded darker than their tops in the mesh's own colours, so
// that a palette's colour still colours all of it.
enum class BoardShape {
    PlainTile,       // a bevelled slab
    GrassTile,       // turf over soil, with tufts of grass (kGroundVariants of them)
    IceTile,         // a rounded slab with a polished inset and glints
    StoneTile,       // a bed of mortar under flagstones (kGroundVariants of them)
    FragileTile,     // a slab crossed by cracks
    BreakingCracks,  // the wider, darker cracks of fragile ground a pawn stands on
    RedGoalMarks,    // a frame around a round mark
    BlueGoalMarks,   // a frame around a diamond mark
    SwitchTile,      // a slab with the button's dark ring
    RedPawn,         // a rounded block with a round mark on top
    BluePawn,        // a rounded block with a diamond mark on top
    Wall,            // a tall rounded block
    Door,            // a cage of bars on a plinth
};

inline constexpr float kBoardGroundTop = 0.05f;
inline constexpr float kBoardGroundBottom = -0.35f;
inline constexpr int kGroundVariants = 4;

// The mesh of a shape (`variant` picks one of the variants of grass and stone tiles; others
// have one).
engine::Mesh& BoardMesh(engine::Engine& engine, BoardShape shape, int variant = 0);

}  // namespace tandem
