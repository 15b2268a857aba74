/*
 * Walks the pages of an Ogg stream using only the sizes they state, without decoding sound. A page
 * is a 27-byte header, whose last byte counts the segments, then a table with one length byte per
 * segment, then the segments themselves. Each length is compared with the bytes left before it is
 * used, so a false one ends the walk instead of leading past the buffer.
 */
#include "engine/audio/ogg_pages.hpp"

#include <cstdint>
#include <cstring>
#include <string>

namespace engine {
namespace {

constexpr size_t kPageHeaderBytes = 27;
constexpr unsigned char kLastPageFlag = 0x04;

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Needs `at` to be no greater than `size`, or the subtraction wraps; the walks below keep to that.
bool PageStartsAt(const unsigned char* bytes, size_t size, size_t at) {
    return size - at >= kPageHeaderBytes && std::memcmp(bytes + at, "OggS", 4) == 0;
}

}  // namespace

std::vector<std::string> FirstOggPackets(const unsigned char* bytes, size_t size, size_t count,
                                         size_t limit) {
    std::vector<std::string> packets;
    std::string current;
    size_t at = 0;
    while (packets.size() < count && PageStartsAt(bytes, size, at)) {
        size_t segments = bytes[at + 26];
        size_t data = at + kPageHeaderBytes + segments;
        if (data > size) break;
        for (size_t i = 0; i < segments && packets.size() < count; ++i) {
            size_t length = bytes[at + kPageHeaderBytes + i];
            if (length > size - data || current.size() + length > limit) return packets;
            current.append(reinterpret_cast<const char*>(bytes + data), length);
            data += length;
            // A segment under 255 bytes ends its packet, and one of 255 goes on in the next, even
            // across pages. A packet of 600 bytes is stored as 255, 255, 90, and one of 510 as
            // 255, 255, 0.
            if (length < 255) packets.push_back(std::move(current)), current.clear();
        }
        at = data;
    }
    return packets;
}

bool CommentHeaderFits(const std::string& packet) {
    if (packet.size() < 7 || packet.compare(0, 7, "\x03vorbis") != 0) return false;
    size_t at = 7;
    // Reads the next 32-bit count and steps over it. `at` never passes the packet's end, so the
    // subtractions here stay valid.
    auto word = [&](uint32_t& out) {
        if (packet.size() - at < 4) return false;
        out = Le32(reinterpret_cast<const unsigned char*>(packet.data()) + at);
        at += 4;
        return true;
    };
    uint32_t vendor = 0, comments = 0;
    if (!word(vendor) || vendor > packet.size() - at) return false;
    at += vendor;
    // Each comment takes at least its own 4-byte length, so 40 bytes left allow at most 10
    // comments.
    if (!word(comments) || comments > (packet.size() - at) / 4) return false;
    for (uint32_t i = 0; i < comments; ++i) {
        uint32_t length = 0;
        if (!word(length) || length > packet.size() - at) return false;
        at += length;
    }
    return true;
}

std::string OggPagesProblem(const unsigned char* bytes, size_t size) {
    size_t at = 0;
    while (at < size) {
        if (size - at < kPageHeaderBytes) return "the Ogg Vorbis stream is cut short";
        if (!PageStartsAt(bytes, size, at))
            return "the Ogg Vorbis stream is damaged (no page at byte " + std::to_string(at) + ")";
        size_t segments = bytes[at + 26];
        size_t body = at + kPageHeaderBytes + segments;
        if (body > size) return "the Ogg Vorbis stream is cut short";
        size_t length = 0;
        for (size_t i = 0; i < segments; ++i) length += bytes[at + kPageHeaderBytes + i];
        if (length > size - body) return "the Ogg Vorbis stream is cut short";
        // What follows the last page (a tag some tools append) is no part of the sound.
        if (bytes[at + 5] & kLastPageFlag) return "";
        at = body + length;
    }
    // Reached when the pages run out without one marked as last, and also for empty input.
    return "the Ogg Vorbis stream is cut short";
}

}  // namespace engine
