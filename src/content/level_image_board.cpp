/*
 * Converts an in-memory level picture to 8-bit RGBA and hands it to DecodeLevelBoard, so both
 * sources share one set of decoding rules.
 */
#include "content/level_image_board.hpp"

#include <algorithm>
#include <cmath>

#include "content/level_file.hpp"

namespace tandem {

namespace {

// Rounds to the nearest byte and clamps: 0.5 gives 128, 1.2 gives 255.
uint8_t Byte(float channel) {
    return static_cast<uint8_t>(std::clamp(std::lround(channel * 255.0f), 0L, 255L));
}

}  // namespace

BoardLoad BoardOfLevelImage(const LevelImage& image, const CellCatalogue& catalogue,
                            const std::string& name) {
    RgbaImage rgba;
    rgba.width = image.width();
    rgba.height = image.height();
    rgba.pixels.reserve(static_cast<size_t>(rgba.width) * rgba.height * 4);
    // Rows from the top of the picture down, as an image file keeps them.
    for (int row = 0; row < rgba.height; ++row) {
        for (int column = 0; column < rgba.width; ++column) {
            engine::Color c = image.GetPixel(column, rgba.height - 1 - row);
            for (float channel : {c.r, c.g, c.b, c.a}) rgba.pixels.push_back(Byte(channel));
        }
    }
    return DecodeLevelBoard(rgba, catalogue, name);
}

}  // namespace tandem
