#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// Largest board a level image may describe (one pixel a cell).
constexpr int kMaxLevelSide = 64;
// Largest pictures (icons and other UI images): a side, and all their pixels.
constexpr int kMaxPictureSide = 8192;
constexpr size_t kMaxPicturePixels = 4096 * 4096;

// Reads a PNG as raw 8-bit RGBA with no colour correction. Grey, palette and low-bit images are
// expanded exactly; 16-bit ones are read only when every value has an exact 8-bit equal. Before
// anything is decoded, refuses what is not an ordinary file of at most 1 MB that starts with
// the PNG signature, and a header that is damaged or larger than kMaxLevelSide on a side.
ImageLoad LoadLevelPng(const std::string& path);
// The same from bytes in memory; `path` names them in messages.
ImageLoad DecodeLevelPng(std::string_view bytes, const std::string& path);

// The same for pictures (at most 32 MB, kMaxPictureSide a side, kMaxPicturePixels pixels);
// 16-bit channels are rounded down to 8 bits.
ImageLoad LoadPng(const std::string& path);
ImageLoad DecodePng(std::string_view bytes, const std::string& path);

// The size of a picture from its header alone, with the same file and header checks as LoadPng;
// only the header is read (the rest is not looked at, so the size may be all that is right in a
// damaged file).
struct PngSize {
    int width = 0;
    int height = 0;
    std::string error;  // "FILE: problem", or empty when the size was read
};
PngSize ReadPngSize(const std::string& path);

}  // namespace tandem
