/*
 * Decodes a PNG file into RGBA pixels for the tests, using a private copy of stb_image whose
 * functions are static and so cannot clash with another copy at link time.
 */
#include "png_file.hpp"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine::testing {

std::optional<PngFile> ReadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 forces four channels, so an RGB file gains an alpha of 255; channels receives
    // the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return std::nullopt;
    PngFile png;
    png.width = w;
    png.height = h;
    png.rgba.assign(data, data + size_t(w) * h * 4);
    stbi_image_free(data);
    return png;
}

}  // namespace engine::testing
