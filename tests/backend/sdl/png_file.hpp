#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::testing {

// A PNG file read back as 8-bit RGBA, rows from the top.
struct PngFile {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    std::array<int, 4> At(int x, int y) const {
        const uint8_t* p = rgba.data() + (size_t(y) * width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

std::optional<PngFile> ReadPng(const std::string& path);

}  // namespace engine::testing
