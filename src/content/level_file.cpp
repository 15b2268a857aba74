#include "content/level_file.hpp"

// The PNG decoder is compiled here, private to this file and for PNG only, so that no other
// image format is ever decoded and the sanitizer and fuzz builds see inside the decoder too.
#include <cstdlib>

namespace {
// The most one allocation of the decoder may take while it decodes a picture: set from the
// picture's header for each decode (DecoderLimit, below), so a data stream built to inflate
// without end fails inside the decoder instead of taking memory. The decoder's allocation hooks
// take no context, so they find the decode under way on this thread through this pointer; no
// decode under way, no allocation.
thread_local const size_t* t_decoderLimit = nullptr;
bool WithinDecoderLimit(size_t n) {
    return t_decoderLimit && n <= *t_decoderLimit;
}
void* DecoderMalloc(size_t n) {
    return WithinDecoderLimit(n) ? std::malloc(n) : nullptr;
}
void* DecoderRealloc(void* p, size_t n) {
    return WithinDecoderLimit(n) ? std::realloc(p, n) : nullptr;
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
#define STBI_MAX_DIMENSIONS (1 << 16)
// The decoder's own casts of what the allocators above return.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <memory>

#include "engine/file_reader.hpp"
#include "engine/printable_text.hpp"

namespace tandem {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Where the header chunk that opens every PNG ends: signature, length and type, fields, CRC.
constexpr size_t kHeaderEnd = 8 + 8 + 13 + 4;

// What a kind of picture may be: its file size, its sides, its pixel count, and whether 16-bit
// channels must come out exactly (a level's colours are matched exactly, a picture's are not).
struct PngKind {
    engine::FileRules file;
    int maxSide;
    size_t maxPixels;
    const char* sideLimit;  // words the size refusal: "cells, larger than the largest board of"
    bool exactChannels;
};

const PngKind kLevelKind{{"a level image", 1'000'000, kPngSignature, "is not a PNG image"},
                         kMaxLevelSide,
                         static_cast<size_t>(kMaxLevelSide) * kMaxLevelSide,
                         "cells, larger than the largest board of",
                         true};
const PngKind kPictureKind{{"a picture", 32'000'000, kPngSignature, "is not a PNG image"},
                           kMaxPictureSide,
                           kMaxPicturePixels,
                           "pixels, larger than the largest picture of",
                           false};

ImageLoad Fail(const std::string& path, const std::string& problem) {
    return {std::nullopt, engine::PrintablePath(path) + ": " + problem};
}

uint32_t BigEndian32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

struct PngHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
};

// Reads the header chunk that opens every PNG; returns the problem, or "" when it is sound.
std::string ReadHeader(std::string_view bytes, PngHeader& header) {
    if (bytes.size() < kHeaderEnd || BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR")
        return "is not a readable PNG image (its header is missing or damaged)";
    header.width = BigEndian32(bytes, 16);
    header.height = BigEndian32(bytes, 20);
    header.bitDepth = static_cast<uint8_t>(bytes[24]);
    header.colourType = static_cast<uint8_t>(bytes[25]);
    if (header.width == 0 || header.height == 0) return "has no pixels";
    if (header.width > 0x7fffffffu || header.height > 0x7fffffffu)
        return "is not a readable PNG image (its size is out of range)";
    auto depthIs = [&](std::initializer_list<int> depths) {
        for (int d : depths)
            if (header.bitDepth == d) return true;
        return false;
    };
    bool depthOk = false;
    switch (header.colourType) {
        case 0:
            depthOk = depthIs({1, 2, 4, 8, 16});
            break;  // grey
        case 3:
            depthOk = depthIs({1, 2, 4, 8});
            break;  // palette
        case 2:     // RGB
        case 4:     // grey and alpha
        case 6:
            depthOk = depthIs({8, 16});
            break;  // RGBA
        default:
            return "is not a readable PNG image (colour type " + std::to_string(header.colourType) +
                   " does not exist)";
    }
    if (!depthOk)
        return "is not a readable PNG image (" + std::to_string(header.bitDepth) +
               "-bit channels do not exist for colour type " + std::to_string(header.colourType) +
               ")";
    if (bytes[26] != 0 || bytes[27] != 0 || (bytes[28] != 0 && bytes[28] != 1))
        return "is not a readable PNG image (unknown compression, filter or interlace method)";
    header.interlaced = bytes[28] == 1;
    return "";
}

// The bytes the image data inflates to: every scanline of every pass with its filter byte.
uint64_t RawDataSize(const PngHeader& h) {
    static constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    const uint64_t bits = static_cast<uint64_t>(h.bitDepth) * kChannels[h.colourType];
    auto pass = [&](uint64_t w, uint64_t rows) {
        return w && rows ? rows * ((w * bits + 7) / 8 + 1) : 0;
    };
    if (!h.interlaced) return pass(h.width, h.height);
    // Adam7: first column and row, and step, of each of the seven passes.
    static constexpr int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t total = 0;
    for (const auto& p : kPass) {
        uint64_t w = h.width > uint64_t(p[0]) ? (h.width - p[0] + p[2] - 1) / p[2] : 0;
        uint64_t rows = h.height > uint64_t(p[1]) ? (h.height - p[1] + p[3] - 1) / p[3] : 0;
        total += pass(w, rows);
    }
    return total;
}

std::string ChunkOf(std::string_view type, std::string_view data) {
    std::string chunk;
    for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>(data.size() >> shift);
    chunk.append(type).append(data);
    return chunk.append(4, '\0');  // the decoder does not read checksums
}

// Walks the chunks after the header: each must fit in the file. Writes to `clean` the file as the
// decoder is given it: the header, the palette and transparency chunks that come before the image
// data, the image data as one chunk, and the end; nothing else the file holds reaches the decoder.
// Returns the problem, or "".
std::string CheckChunks(std::string_view bytes, std::string& clean) {
    clean.assign(bytes.substr(0, 8 + 12 + 13));
    std::string imageData;
    size_t at = clean.size();
    while (at < bytes.size()) {
        if (bytes.size() - at < 12) return "is not a readable PNG image (it is cut short)";
        uint32_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - 12)
            return "is not a readable PNG image (a part of it runs past the end of the file)";
        std::string_view type = bytes.substr(at + 4, 4);
        std::string_view data = bytes.substr(at + 8, length);
        at += 12 + static_cast<size_t>(length);
        if (type == "IDAT") imageData.append(data);
        if ((type == "PLTE" || type == "tRNS") && imageData.empty()) clean += ChunkOf(type, data);
        if (type == "IEND") break;
    }
    if (imageData.empty()) return "is not a readable PNG image (it holds no image data)";
    clean += ChunkOf("IDAT", imageData) + ChunkOf("IEND", "");
    return "";
}

// The decoder's reason can quote bytes of the file (a chunk's name), so it is made printable.
// Some of its failures give no reason (an allocation refused inside its inflater), and a reason
// is never cleared, so it is cleared before each decode (ForgetDecodeFailure).
std::string DecodeFailure() {
    const char* given = stbi_failure_reason();
    if (!given) return "is not a readable PNG image (its image data cannot be decoded)";
    std::string reason = given;
    if (reason == "outofmem")
        return "is not a readable PNG image (it holds more image data than its size needs)";
    return "is not a readable PNG image (" + engine::PrintableText(reason) + ")";
}

void ForgetDecodeFailure() {
    stbi__g_failure_reason = nullptr;
}

// Holds the decoder's allocations on this thread to what `header`'s picture needs while it
// lives (and gives the limit of a decode it interrupts back after).
class DecoderLimit {
  public:
    DecoderLimit(const PngHeader& header, size_t fileBytes) : outer_(t_decoderLimit) {
        size_t pixels = size_t(header.width) * header.height * 8;  // RGBA, up to 16 bits
        limit_ = std::max({size_t(RawDataSize(header)), pixels, fileBytes}) + 65536;
        t_decoderLimit = &limit_;
    }
    ~DecoderLimit() { t_decoderLimit = outer_; }
    DecoderLimit(const DecoderLimit&) = delete;
    DecoderLimit& operator=(const DecoderLimit&) = delete;

  private:
    size_t limit_ = 0;
    const size_t* outer_;
};

// 16-bit channels as 8-bit ones, refused unless every value is an exact 8-bit one (v * 257).
ImageLoad DecodeExact16(std::string_view bytes, const std::string& path, RgbaImage& image) {
    int w = 0, h = 0, channels = 0;
    ForgetDecodeFailure();
    std::unique_ptr<stbi_us, void (*)(void*)> data(
        stbi_load_16_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                 static_cast<int>(bytes.size()), &w, &h, &channels, 4),
        stbi_image_free);
    if (!data) return Fail(path, DecodeFailure());
    size_t count = static_cast<size_t>(w) * h * 4;
    image.pixels.resize(count);
    for (size_t i = 0; i < count; ++i) {
        uint16_t v = data.get()[i];
        if (v % 257 != 0)
            return Fail(
                path, "has 16-bit colours with no exact 8-bit value (save it with 8-bit channels)");
        image.pixels[i] = static_cast<uint8_t>(v / 257);
    }
    return {std::move(image), ""};
}

ImageLoad Decode(std::string_view bytes, const std::string& path, const PngKind& kind) {
    if (!bytes.starts_with(kPngSignature)) return Fail(path, "is not a PNG image");
    PngHeader header;
    if (std::string problem = ReadHeader(bytes, header); !problem.empty())
        return Fail(path, problem);
    const uint32_t w = header.width, h = header.height;
    const auto side = static_cast<uint32_t>(kind.maxSide);
    if (w > side || h > side)
        return Fail(path, "is " + std::to_string(w) + " x " + std::to_string(h) + " " +
                              kind.sideLimit + " " + std::to_string(side) + " x " +
                              std::to_string(side));
    if (static_cast<uint64_t>(w) * h > kind.maxPixels)
        return Fail(path, "is " + std::to_string(w) + " x " + std::to_string(h) +
                              " pixels, more than the " + std::to_string(kind.maxPixels) +
                              " pixels a picture may have");

    std::string clean;
    if (std::string problem = CheckChunks(bytes, clean); !problem.empty())
        return Fail(path, problem);
    bytes = clean;
    DecoderLimit limit(header, bytes.size());

    RgbaImage image;
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h);
    if (header.bitDepth == 16 && kind.exactChannels) return DecodeExact16(bytes, path, image);
    int dw = 0, dh = 0, channels = 0;
    ForgetDecodeFailure();
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &dw, &dh, &channels, 4),
        stbi_image_free);
    if (!data) return Fail(path, DecodeFailure());
    if (dw != image.width || dh != image.height) return Fail(path, "is not a readable PNG image");
    image.pixels.assign(data.get(), data.get() + static_cast<size_t>(dw) * dh * 4);
    return {std::move(image), ""};
}

ImageLoad Read(const std::string& path, const PngKind& kind) {
    engine::FileRead file = engine::ReadCheckedFile(path, kind.file);
    if (!file.bytes) return {std::nullopt, file.error};
    return Decode(*file.bytes, path, kind);
}

}  // namespace

ImageLoad DecodeLevelPng(std::string_view bytes, const std::string& path) {
    return Decode(bytes, path, kLevelKind);
}

ImageLoad DecodePng(std::string_view bytes, const std::string& path) {
    return Decode(bytes, path, kPictureKind);
}

PngSize ReadPngSize(const std::string& path) {
    engine::FileRead file = engine::ReadCheckedFileStart(path, kPictureKind.file, kHeaderEnd);
    if (!file.bytes) return {0, 0, file.error};
    PngHeader header;
    if (std::string problem = ReadHeader(*file.bytes, header); !problem.empty())
        return {0, 0, engine::PrintablePath(path) + ": " + problem};
    const auto side = static_cast<uint32_t>(kPictureKind.maxSide);
    if (header.width > side || header.height > side ||
        static_cast<uint64_t>(header.width) * header.height > kPictureKind.maxPixels)
        return {0, 0, path + ": is too large a picture"};
    return {static_cast<int>(header.width), static_cast<int>(header.height), ""};
}

ImageLoad LoadLevelPng(const std::string& path) {
    return Read(path, kLevelKind);
}

ImageLoad LoadPng(const std::string& path) {
    return Read(path, kPictureKind);
}

}  // namespace tandem
