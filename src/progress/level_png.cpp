#include "progress/level_png.hpp"

// A PNG coder of its own, private to this file and for PNG only: the player's level files are
// read here, apart from the content loader's, so nothing else decodes through it.
#include <cstdlib>

namespace {
// The most one allocation of the decoder may take during a decode, set from the picture's
// header (see Limit, below): a data stream built to inflate without end fails inside the
// decoder instead of taking memory. No decode under way, no allocation.
thread_local size_t t_decoderLimit = 0;
void* DecoderMalloc(size_t n) {
    return n <= t_decoderLimit ? std::malloc(n) : nullptr;
}
void* DecoderRealloc(void* p, size_t n) {
    return n <= t_decoderLimit ? std::realloc(p, n) : nullptr;
}
}  // namespace

#define STBI_MALLOC(n) DecoderMalloc(n)
#define STBI_REALLOC(p, n) DecoderRealloc(p, n)
#define STBI_FREE(p) std::free(p)
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>

#include "board/level_code.hpp"

namespace tandem {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Lets the decoder allocate what a picture of `width` x `height` needs while it lives.
class Limit {
  public:
    Limit(int width, int height, size_t fileBytes) {
        // Rows of up to 16-bit RGBA with their filter bytes, the picture, the file: each at most.
        size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height) * 8 +
                        static_cast<size_t>(height);
        t_decoderLimit = std::max(pixels, fileBytes) + 65536;
    }
    ~Limit() { t_decoderLimit = 0; }
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;
};

uint8_t ChannelByte(float c) {
    return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::optional<std::vector<uint8_t>> LevelImageToPng(const LevelImage& level) {
    if (level.empty()) return std::nullopt;
    const int w = level.width(), h = level.height();
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Rows from the top edge down, as a PNG stores them; the image counts rows from the bottom.
    for (int row = 0; row < h; ++row) {
        for (int px = 0; px < w; ++px) {
            engine::Color c = level.GetPixel(px, h - 1 - row);
            for (float channel : {c.r, c.g, c.b, c.a}) rgba.push_back(ChannelByte(channel));
        }
    }
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, w, h, 4, rgba.data(), w * 4))
        return std::nullopt;
    return png;
}

LevelImageFromPngResult LevelImageFromPng(std::span<const uint8_t> bytes) {
    std::string_view start(reinterpret_cast<const char*>(bytes.data()),
                           std::min(bytes.size(), kPngSignature.size()));
    if (start != kPngSignature) return {std::nullopt, "is not a PNG image"};
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return {std::nullopt, "is too large"};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels))
        return {std::nullopt, "is not a readable PNG image"};
    if (w < 1 || h < 1 || w > kMaxLevelCodeSide || h > kMaxLevelCodeSide)
        return {std::nullopt, "is " + std::to_string(w) + " x " + std::to_string(h) +
                                  ", larger than a level may be (" +
                                  std::to_string(kMaxLevelCodeSide) + " x " +
                                  std::to_string(kMaxLevelCodeSide) + ")"};
    Limit limit(w, h, bytes.size());
    int dw = 0, dh = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &dw, &dh, &channels, 4), stbi_image_free);
    if (!pixels || dw != w || dh != h)
        return {std::nullopt, "is not a readable PNG image (its image data cannot be decoded)"};
    std::vector<uint8_t> rgba(pixels.get(), pixels.get() + static_cast<size_t>(w) * h * 4);
    return {LevelImage(w, h, rgba), ""};
}

}  // namespace tandem
