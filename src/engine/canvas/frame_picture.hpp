#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/canvas_draw_list.hpp"
#include "engine/input/input_source.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Engine;

// Everything one frame draws: the 3-D scene, the canvas items over it and the picture's size,
// with a signature of all of it. Two frames with the same signature draw the same pixels, so a
// backend that already shows one need not draw the other (a frame in which nothing moved,
// faded or changed presents nothing new).
//
// The signature covers exactly what the renderers read: each camera's view and clear, the
// light and the sky's colours, each mesh's kind, place and surface (its colour at this frame's
// game time, so a blinking surface changes it every frame), each line's points, widths and
// colours, each canvas item's corners and colour, its sprite and the sprite's version, each
// text run's words, size, place and colour, and the topmost cover. A renderer that comes to
// read more must add it here.
struct FramePicture {
    RenderScene scene;
    std::vector<CanvasDrawItem> items;
    ScreenSize size;
    uint64_t signature = 0;
};

// Gathers the frame's picture (canvases and layouts brought up to date, as drawing needs).
FramePicture CollectFramePicture(Engine& engine, ScreenSize size);

}  // namespace engine
