#include "content/level_file.hpp"

#include <stb/stb_image.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace tandem {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

ImageLoad Fail(const std::string& path, const std::string& problem) {
    return {std::nullopt, path + ": " + problem};
}

}  // namespace

namespace {

// `limit` words the size refusal: "cells, larger than the largest board of".
ImageLoad ReadPng(const std::string& path, int maxSide, const char* limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path, std::string("cannot be read (") + std::strerror(errno) + ")");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (in.bad()) return Fail(path, "cannot be read");
    if (bytes.size() < kPngSignature.size() ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
        return Fail(path, "is not a PNG image");

    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
        return Fail(path,
                    std::string("is not a readable PNG image (") + stbi_failure_reason() + ")");
    if (w > maxSide || h > maxSide)
        return Fail(path, "is " + std::to_string(w) + " x " + std::to_string(h) + " " + limit +
                              " " + std::to_string(maxSide) + " x " + std::to_string(maxSide));
    if (w <= 0 || h <= 0) return Fail(path, "has no pixels");

    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4),
        stbi_image_free);
    if (!data)
        return Fail(path,
                    std::string("is not a readable PNG image (") + stbi_failure_reason() + ")");

    RgbaImage image;
    image.width = w;
    image.height = h;
    image.pixels.assign(data.get(), data.get() + static_cast<size_t>(w) * h * 4);
    return {std::move(image), ""};
}

}  // namespace

ImageLoad LoadLevelPng(const std::string& path) {
    return ReadPng(path, kMaxLevelSide, "cells, larger than the largest board of");
}

ImageLoad LoadPng(const std::string& path) {
    return ReadPng(path, 1 << 14, "pixels, larger than the largest picture of");
}

}  // namespace tandem
