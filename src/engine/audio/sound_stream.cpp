/*
 * Validates an encoded Ogg Vorbis file and wraps it in a shared, read-only object. The checks run
 * from cheap to costly: signature, size, header packets, page structure, then a brief opening by
 * the decoder to learn channels, rate and length. The object is created only after all of them
 * pass, so a caller holding one can rely on positive channels, rate and frames.
 */
#include "engine/audio/sound_stream.hpp"

#include <cstring>
#include <limits>
#include <vector>

#include "engine/audio/ogg_pages.hpp"

// The decoder's code is compiled once, in vorbis_library.cpp; here only its declarations.
#define STB_VORBIS_HEADER_ONLY
#include "engine/audio/vorbis_library.hpp"

namespace engine {

std::shared_ptr<const SoundStream> SoundStream::Open(std::string bytes, std::string name,
                                                     std::string& why) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    if (size < 4 || std::memcmp(data, "OggS", 4) != 0) {
        why = "not an Ogg Vorbis stream";
        return nullptr;
    }
    // The decoder takes the size as an int, so a larger one could not be passed on.
    if (size > size_t(std::numeric_limits<int>::max())) {
        why = "the Ogg Vorbis stream is too large";
        return nullptr;
    }
    std::vector<std::string> headers = FirstOggPackets(data, size, 2, kVorbisArenaBytes);
    if (headers.size() < 2 || !CommentHeaderFits(headers[1])) {
        why = "not a readable Ogg Vorbis stream";
        return nullptr;
    }
    if (std::string problem = OggPagesProblem(data, size); !problem.empty()) {
        why = problem;
        return nullptr;
    }
    // Opening reads the three headers and finds the length on the last page; nothing is decoded.
    std::vector<char> arena(kVorbisArenaBytes);
    stb_vorbis_alloc alloc{arena.data(), int(arena.size())};
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(data, int(size), &error, &alloc);
    if (!vorbis) {
        why = "not a readable Ogg Vorbis stream";
        return nullptr;
    }
    stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    int64_t frames = stb_vorbis_stream_length_in_samples(vorbis);
    // Closed before the shape is judged, so no return below can leave the decoder open. It also
    // reads from `bytes`, which are moved away further down.
    stb_vorbis_close(vorbis);
    if (info.channels <= 0 || info.sample_rate == 0 ||
        info.sample_rate > unsigned(std::numeric_limits<int>::max())) {
        why = "not a readable Ogg Vorbis stream";
        return nullptr;
    }
    if (frames <= 0) {
        why = "it holds no sound";
        return nullptr;
    }
    // Counts frames per channel, so the limit is the same length for mono and stereo.
    if (size_t(frames) > kMaxOggFrames) {
        why = "the Ogg Vorbis stream is longer than five minutes";
        return nullptr;
    }
    auto stream = std::make_shared<SoundStream>(Key{});
    stream->bytes_ = std::move(bytes);
    stream->name_ = std::move(name);
    stream->channels_ = info.channels;
    stream->sampleRate_ = int(info.sample_rate);
    stream->frames_ = frames;
    return stream;
}

}  // namespace engine
