/*
 * Converts pictures given from the top row down into storage that runs from the bottom row up,
 * which GetPixel then indexes directly. Both constructors check the sizes before setting any
 * member, so rejected input leaves the image empty.
 */
#include "board/level_image.hpp"

#include <utility>

namespace tandem {

LevelImage::LevelImage(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return;
    // Widening before multiplying keeps the product from overflowing int.
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Stored rows run from the top edge down; ours run from the bottom edge up.
    for (int row = 0; row < height; ++row) {
        // With height 3, row 0 lands at py 2 and row 2 at py 0.
        int py = height - 1 - row;
        for (int px = 0; px < width; ++px) {
            const uint8_t* p = &rgba[(static_cast<size_t>(row) * width + px) * 4];
            pixels_[static_cast<size_t>(py) * width + px] =
                engine::Color::FromBytes(p[0], p[1], p[2], p[3]);
        }
    }
}

LevelImage::LevelImage(int width, int height, std::vector<engine::Color> topDownPixels) {
    if (width <= 0 || height <= 0) return;
    if (topDownPixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return;
    width_ = width;
    height_ = height;
    pixels_.resize(topDownPixels.size());
    for (int row = 0; row < height; ++row) {
        int py = height - 1 - row;
        for (int px = 0; px < width; ++px)
            pixels_[static_cast<size_t>(py) * width + px] =
                std::move(topDownPixels[static_cast<size_t>(row) * width + px]);
    }
}

engine::Color LevelImage::GetPixel(int px, int py) const {
    // Without the px test, px equal to the width would read the first pixel of the next row up. An
    // empty image fails these tests for every pixel.
    if (px < 0 || px >= width_ || py < 0 || py >= height_) return engine::Color::Black();
    return pixels_[static_cast<size_t>(py) * width_ + px];
}

}  // namespace tandem
