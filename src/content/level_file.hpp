#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tandem {

// An 8-bit RGBA picture as stored in a file: rows from the top edge down, pixels left to right.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    std::array<uint8_t, 4> At(int column, int row) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(row) * width + column) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

struct ImageLoad {
    std::optional<RgbaImage> image;
    std::string error;  // "FILE: problem" when image is empty
};

// Largest board a level image may describe.
constexpr int kMaxLevelSide = 64;

// Reads a PNG as raw 8-bit RGBA with no colour correction. Refuses files that are not PNG,
// cannot be read, or are larger than kMaxLevelSide on a side.
ImageLoad LoadLevelPng(const std::string& path);

// The same for pictures of any size (icons and other UI images).
ImageLoad LoadPng(const std::string& path);

}  // namespace tandem
