#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/level_image.hpp"

namespace tandem {

// The PNG bytes of a level image, one 8-bit RGBA pixel a cell (each channel rounded to the
// nearest of 0..255), or nothing when the image is empty.
std::optional<std::vector<uint8_t>> LevelImageToPng(const LevelImage& level);

struct LevelImageFromPngResult {
    std::optional<LevelImage> level;
    std::string problem;  // what is wrong with the bytes, when level is empty
};
// A level image back from PNG bytes. Refuses (naming the problem) what is not a PNG, a damaged
// one, and a picture larger than a level may be (kMaxLevelCodeSide a side) before decoding it.
LevelImageFromPngResult LevelImageFromPng(std::span<const uint8_t> bytes);

}  // namespace tandem
