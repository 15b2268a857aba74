#pragma once

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"

namespace tandem {

class LevelImage;

// A rectangle of the screen in pixels, origin at the bottom left.
struct ScreenArea {
    float left = 0, bottom = 0, right = 0, top = 0;

    float width() const { return right - left; }
    float height() const { return top - bottom; }
    bool empty() const { return right <= left || top <= bottom; }
    engine::Vec2 centre() const { return {(left + right) * 0.5f, (bottom + top) * 0.5f}; }
    // Smaller by `by` pixels on every side.
    ScreenArea Inset(float by) const { return {left + by, bottom + by, right - by, top - by}; }
    // Whether `inner` lies inside, allowing `slack` pixels of rounding.
    bool Holds(const ScreenArea& inner, float slack = 0.01f) const {
        return inner.left >= left - slack && inner.right <= right + slack &&
               inner.bottom >= bottom - slack && inner.top <= top + slack;
    }
    bool Overlaps(const ScreenArea& o) const {
        return o.left < right && o.right > left && o.bottom < top && o.top > bottom;
    }
};

// The part of the scene that must be seen whole: an axis-aligned box.
struct BoardBox {
    engine::Vec3 min, max;
    engine::Vec3 centre() const { return (min + max) * 0.5f; }
};

// How a board's cells are laid out and how tall what stands on them is: the defaults are the
// board builder's and the cell looks' (a tile's body reaches down below the ground, walls and
// pawns stand up to `topHeight`).
struct BoardLayout {
    float cellSize = 1;
    float padding = 0.2f;
    float groundDepth = 0.4f;
    float topHeight = 1.2f;
};

// The box around every non-black cell of `image` as the board builder places them (rows of the
// picture along X, columns along Z), from the ground's underside to the tallest element; an
// empty picture gives an empty box at the origin.
BoardBox BoardBoxOf(const LevelImage& image, const BoardLayout& layout = {});

// A perspective camera that looks at the board from a fixed direction.
struct FramingCamera {
    engine::Quat rotation;
    float fieldOfView = 30;  // vertical, degrees
};

struct FramedBoard {
    engine::Vec3 position;     // where the camera goes
    engine::Vec2 lensShift;    // how far its picture moves (engine::Camera::lensShift)
    ScreenArea boardOnScreen;  // where the box's corners then fall
};

// Places the camera, turned by `camera.rotation`, as close to the box as it can be while every
// corner of the box falls inside `playArea` (pixels of a `viewport`-sized screen): the box then
// touches two opposite sides of the play area and is centred between the other two. The camera
// never comes nearer to any corner than a tenth of the box's size. A play area off the screen's
// centre is reached by shifting the lens, not by moving the camera aside: the board is seen
// from the same angle wherever it shows, with no slant.
FramedBoard FrameBoard(const BoardBox& box, const FramingCamera& camera, engine::Vec2 viewport,
                       const ScreenArea& playArea);

// A place for a `size`-sized label beside the board: the largest scale (at most 1) at which it
// fits in `area` above, below, left or right of `board` (above when that is nearly as good),
// and its centre there.
struct LabelSpot {
    engine::Vec2 centre;
    float scale = 0;
};
LabelSpot SpotBeside(const ScreenArea& area, const ScreenArea& board, engine::Vec2 size);

// A place for a `size`-sized notice in `area`, clear of `board` and of the level title that
// SpotBeside(area, board, titleSize) places (no title when titleSize is zero): below the board
// when it fits there whole, else above it or beside it, at the largest scale (at most 1) that
// fits. Where it fits nowhere clear of the title at `leastScale`, it may cover the title's place
// (the title shows only for a moment); where it fits nowhere even then, it goes at that scale at
// the foot of the area (just above the title when the title sits there) or at its head, whichever
// covers less of the board; its words must stay readable.
LabelSpot NoticeSpot(const ScreenArea& area, const ScreenArea& board, engine::Vec2 titleSize,
                     engine::Vec2 size, float leastScale = 0);

// Where the corners of `box` fall on a `viewport`-sized screen seen from `position`, through a
// lens shifted by `lensShift`.
ScreenArea ProjectBox(const BoardBox& box, engine::Vec3 position, const FramingCamera& camera,
                      engine::Vec2 viewport, engine::Vec2 lensShift = {});

}  // namespace tandem
