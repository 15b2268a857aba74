#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.hpp"

namespace tandem {

// The picture of a level, one pixel per cell, each channel a float in 0..1. Pixels are addressed
// (px, py) with px from the left edge and py from the BOTTOM edge: py = 0 is the image's bottom
// row. Cell (x, y) of the board is pixel (y, height - 1 - x).
class LevelImage {
  public:
    LevelImage() = default;

    // From 8-bit RGBA exactly as a PNG stores it: `rgba` holds width * height * 4 bytes, rows
    // from the TOP edge of the picture down, pixels left to right. Each channel becomes
    // byte / 255, with no colour correction. Data of the wrong size leaves an empty (0 x 0)
    // image; the loader checks sizes before calling this.
    LevelImage(int width, int height, const std::vector<uint8_t>& rgba);

    // From colours, in the same order (rows from the top edge down). Handy for tests and tools.
    LevelImage(int width, int height, std::vector<engine::Color> topDownPixels);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // The colour of pixel (px, py), py counted from the bottom edge. A pixel outside the image
    // reads as opaque black, a hole.
    engine::Color GetPixel(int px, int py) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<engine::Color> pixels_;  // rows from the bottom edge up
};

}  // namespace tandem
