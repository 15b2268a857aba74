#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// Builds PNG files byte by byte, so tests can make any colour type, bit depth or damage that an
// image library would refuse to write. Image data goes in uncompressed (stored) deflate blocks.
class PngBytes {
  public:
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

    static uint32_t Crc(std::string_view bytes) {
        uint32_t c = 0xffffffffu;
        for (unsigned char b : bytes) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    }

    static std::string BigEndian(uint32_t v) {
        return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    }

    static std::string Chunk(std::string_view type, std::string_view data) {
        std::string body = std::string(type) + std::string(data);
        return BigEndian(static_cast<uint32_t>(data.size())) + body + BigEndian(Crc(body));
    }

    static std::string Header(uint32_t w, uint32_t h, int depth, int colourType,
                              int interlace = 0) {
        return Chunk("IHDR", BigEndian(w) + BigEndian(h) + char(depth) + char(colourType) +
                                 char(0) + char(0) + char(interlace));
    }

    // zlib stream of `raw` in stored blocks.
    static std::string Zlib(std::string_view raw) {
        std::string out = "\x78\x01";
        size_t at = 0;
        do {
            size_t n = std::min<size_t>(raw.size() - at, 65535);
            bool last = at + n == raw.size();
            out += char(last ? 1 : 0);
            out += char(n & 0xff);
            out += char(n >> 8);
            out += char(~n & 0xff);
            out += char((~n >> 8) & 0xff);
            out += raw.substr(at, n);
            at += n;
        } while (at < raw.size());
        uint32_t a = 1, b = 0;
        for (unsigned char c : raw) {
            a = (a + c) % 65521;
            b = (b + a) % 65521;
        }
        return out + BigEndian(b << 16 | a);
    }

    // A whole file: `rows` are the scanlines without their filter byte (filter 0 is added);
    // `extra` chunks (PLTE, tRNS, ...) go between the header and the data.
    static std::string File(uint32_t w, uint32_t h, int depth, int colourType,
                            const std::vector<std::string>& rows,
                            const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        std::string raw;
        for (const std::string& row : rows) raw += '\0' + row;
        std::string file = std::string(kSignature) + Header(w, h, depth, colourType);
        for (const auto& [type, data] : extra) file += Chunk(type, data);
        return file + Chunk("IDAT", Zlib(raw)) + Chunk("IEND", "");
    }
};

}  // namespace testing_support
