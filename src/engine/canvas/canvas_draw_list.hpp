#pragma once

#include <array>
#include <vector>

#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text_layout.hpp"
#include "engine/input/input_source.hpp"
#include "engine/math/color.hpp"

namespace engine {

class Engine;
class Graphic;
class Image;
class Material;
class Sprite;
class Text;

// Whether a canvas item paints every pixel of the picture opaque, so that nothing drawn before it
// shows. It does when it is an image drawn with alpha 1 whose quad holds the centre of every
// pixel, showing no sprite, a sprite whose pixels are all opaque, or one known to be opaque white
// over all of the picture (Sprite::opaqueWhiteRadius). Plain: every pixel then takes exactly the
// image's colour (no sprite, or only its known opaque white part), as a clear to that colour
// would paint it.
enum class CanvasCover { None, Textured, Plain };

// One thing to draw on a canvas this frame. Valid until the next frame starts; hold nothing
// from it longer.
struct CanvasDrawItem {
    enum class Kind { Image, Text };

    Kind kind = Kind::Image;
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // set for Kind::Image
    const Text* text = nullptr;    // set for Kind::Text
    int canvasSortingOrder = 0;

    // Corners in screen pixels, origin bottom left: lower left, upper left, upper right, lower
    // right (scale and rotation applied, so they need not be axis-aligned).
    std::array<Vec2, 4> corners;
    Rect screenBounds;  // axis-aligned bounds of the corners
    Vec2 size;          // the element's size in canvas units
    float groupAlpha = 1;
    // Image: colour * state tint with the alpha of groups (and a toggle's shown alpha) applied.
    Color color;
    const Sprite* sprite = nullptr;
    const Material* material = nullptr;
    const TextLayout* textLayout = nullptr;  // Kind::Text: runs placed in canvas units

    // Screen pixels per canvas unit along the element's width.
    float pixelsPerUnit() const;
    // A point given in canvas units from the element's upper-left corner (x right, y down, as
    // text layouts are) in screen pixels.
    Vec2 FromTopLeft(Vec2 point) const;
    // A text run's colour with the element's tint and alphas applied.
    Color RunColor(const TextLayoutRun& run) const;
    // Kind::Image: the colour it is drawn with, `color` times the material's main colour.
    Color ImageColor() const;
    // How this item alone paints a picture of `drawable` pixels (see CanvasCover).
    CanvasCover CoverOf(ScreenSize drawable) const;
};

// Everything the canvases draw this frame, bottom first: canvases by sorting order, each depth
// first in sibling order. Brings canvases and layouts up to date first. Disabled graphics and
// inactive objects are left out; fully transparent ones are kept (a backend may skip them).
std::vector<CanvasDrawItem> CollectCanvasDrawList(Engine& engine);

// The index of the topmost item that covers a picture of `drawable` pixels (CoverOf is not
// None), or -1 when none does. Nothing drawn before it shows: not the items below it, nor the 3-D
// view under the canvases. What is drawn above it lands on its own opaque colour.
int FindCover(const std::vector<CanvasDrawItem>& items, ScreenSize drawable);

}  // namespace engine
