/*
 * Turns the bytes of a sound file into interleaved float samples, or into a stream left encoded.
 * FillClip is the way in for clips: it opens Ogg data as a stream first, hands that over if it is
 * long, and otherwise sends the bytes through DecodeSound. DecodeSound picks the WAV or the Ogg
 * path by the first four bytes. Both paths build their result in a local and move it to the
 * caller's only on success, with the reason for a failure left in a string.
 */
#include "engine/audio/clip_decoder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

// The decoder's code is compiled once, in vorbis_library.cpp; here only its declarations.
#define STB_VORBIS_HEADER_ONLY
#include "engine/audio/vorbis_library.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/ogg_pages.hpp"
#include "engine/audio/sound_stream.hpp"

namespace engine {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// Reads up to four bytes as a little-endian number on any host, starting with the last byte, which
// is the highest. The bytes 44 AC 00 00 (hex) give 0xAC44, which is 44100.
uint32_t Le(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

struct WavFormat {
    uint16_t format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Accepts just the encodings SampleAt can read. It also guarantees at least one channel and at
// least one whole byte per sample, so the frame size DecodeWav divides by is never zero.
bool ReadFormat(const unsigned char* p, uint32_t size, WavFormat& f, std::string& why) {
    if (size < 16) {
        why = "the WAV format chunk is too short";
        return false;
    }
    f.format = uint16_t(Le(p, 2));
    f.channels = int(Le(p + 2, 2));
    uint32_t rate = Le(p + 4, 4);
    f.bits = int(Le(p + 14, 2));
    // An extensible header keeps the real encoding in the first two bytes of its subformat field,
    // at offset 24. A chunk too short to reach it keeps the extensible code and is refused below.
    if (f.format == kExtensible && size >= 26) f.format = uint16_t(Le(p + 24, 2));
    if (rate == 0 || rate > uint32_t(std::numeric_limits<int>::max()) || f.channels == 0) {
        why = "the WAV format gives no channels or no sample rate";
        return false;
    }
    f.rate = int(rate);
    bool pcm = f.format == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool flt = f.format == kFloat && (f.bits == 32 || f.bits == 64);
    if (!pcm && !flt) {
        why = "unsupported WAV encoding (format " + std::to_string(f.format) + ", " +
              std::to_string(f.bits) + " bits)";
        return false;
    }
    return true;
}

// Reads one sample at `p`, which must have bits / 8 readable bytes. Integers are divided by half
// their range, so the lowest value gives exactly -1 and the highest stays just under 1: in 16
// bits, -32768 gives -1 and 16384 gives 0.5.
float SampleAt(const unsigned char* p, const WavFormat& f) {
    if (f.format == kFloat) {
        if (f.bits == 32) {
            uint32_t bits = Le(p, 4);
            float v;
            std::memcpy(&v, &bits, 4);
            return v;
        }
        uint64_t bits = uint64_t(Le(p, 4)) | (uint64_t(Le(p + 4, 4)) << 32);
        double v;
        std::memcpy(&v, &bits, 8);
        return float(v);
    }
    switch (f.bits) {
        case 8:
            // WAV stores 8-bit samples unsigned with silence at 128, so 0 gives -1 and 192 gives
            // 0.5.
            return (int(p[0]) - 128) / 128.0f;
        case 16:
            return int16_t(Le(p, 2)) / 32768.0f;
        case 24:
            // Shifting the 24 bits to the top of the word puts their sign bit where int32_t has
            // its own. 0x800000 becomes 0x80000000, which is -1 after the division; unshifted it
            // would read as positive.
            return int32_t(Le(p, 3) << 8) / 2147483648.0f;
        default:
            return float(int32_t(Le(p, 4)) / 2147483648.0);
    }
}

// Walks the chunks after the 12-byte RIFF header, skipping unknown ones, and returns at the first
// data chunk. The format must come before it, since the samples' size and meaning depend on it.
bool DecodeWav(const unsigned char* bytes, size_t size, DecodedSound& out, std::string& why) {
    if (size < 12 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        why = "a RIFF file that is not WAVE audio";
        return false;
    }
    WavFormat format;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= size) {
        const unsigned char* chunk = bytes + at;
        uint32_t length = Le(chunk + 4, 4);
        size_t body = at + 8;
        // Cannot wrap, because the loop condition leaves room for the 8-byte chunk header. Lengths
        // from the file are compared with this before they are used.
        size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ReadFormat(bytes + body, uint32_t(std::min<size_t>(length, available)), format,
                            why))
                return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                why = "the WAV data comes before its format";
                return false;
            }
            // A data chunk that claims more than the file holds (a cut or streamed file) gives
            // the whole frames that are there.
            size_t frameBytes = size_t(format.channels) * size_t(format.bits / 8);
            size_t frames = std::min<size_t>(length, available) / frameBytes;
            DecodedSound sound;
            sound.samples.resize(frames * size_t(format.channels));
            for (size_t i = 0; i < sound.samples.size(); ++i)
                sound.samples[i] = SampleAt(bytes + body + i * size_t(format.bits / 8), format);
            sound.channels = format.channels;
            sound.sampleRate = format.rate;
            out = std::move(sound);
            return true;
        }
        // Nothing can follow a chunk that runs past the end of the file, so the search stops here.
        if (length > available) break;
        at = body + length + (length & 1);  // chunks are padded to an even length
    }
    why = haveFormat ? "the WAV file has no data chunk" : "the WAV file has no format chunk";
    return false;
}

bool DecodeOgg(const unsigned char* bytes, size_t size, DecodedSound& out, std::string& why) {
    if (size > size_t(std::numeric_limits<int>::max())) {
        why = "the Ogg Vorbis stream is too large";
        return false;
    }
    // The second packet of a Vorbis stream is its comment header, checked here because the decoder
    // reads it as soon as it is opened.
    std::vector<std::string> headers = FirstOggPackets(bytes, size, 2, kVorbisArenaBytes);
    if (headers.size() < 2 || !CommentHeaderFits(headers[1])) {
        why = "not a readable Ogg Vorbis stream";
        return false;
    }
    // The decoder takes its memory from this block rather than the heap, so the block has to
    // outlive it.
    std::vector<char> arena(kVorbisArenaBytes);
    stb_vorbis_alloc alloc{arena.data(), int(arena.size())};
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes, int(size), &error, &alloc);
    if (!vorbis) {
        why = "not a readable Ogg Vorbis stream";
        return false;
    }
    stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    DecodedSound sound;
    sound.channels = info.channels;
    sound.sampleRate = int(info.sample_rate);
    // Room for the length the stream claims, so decoding a sound never copies it; no more than
    // a generous 64 samples a byte of the file, as a damaged stream may claim anything.
    size_t claimed =
        size_t(stb_vorbis_stream_length_in_samples(vorbis)) * size_t(std::max(info.channels, 0));
    sound.samples.reserve(std::min(claimed, size * 64));
    // Samples come as floats (no integer conversion), clamped to the range a sample has; a
    // damaged packet can decode to anything, infinities and NaN included, which become silence.
    std::vector<float> block(4096 * size_t(std::max(info.channels, 1)));
    bool tooLong = false;
    while (info.channels > 0) {
        // Takes the buffer's size in floats but returns frames per channel, so a stereo result of
        // 1000 means 2000 floats in the block.
        int frames = stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, block.data(),
                                                              int(block.size()));
        if (frames <= 0) break;
        size_t count = size_t(frames) * size_t(info.channels);
        // Checked before the block is appended, so the samples never grow past the limit whatever
        // length the stream claimed.
        if (sound.samples.size() + count > kMaxOggFrames * size_t(info.channels)) {
            tooLong = true;
            break;
        }
        for (size_t i = 0; i < count; ++i) sound.samples.push_back(CleanSample(block[i]));
    }
    stb_vorbis_close(vorbis);
    if (tooLong) {
        why = "the Ogg Vorbis stream is longer than five minutes";
        return false;
    }
    if (sound.channels <= 0 || sound.sampleRate <= 0) {
        why = "not a readable Ogg Vorbis stream";
        return false;
    }
    out = std::move(sound);
    return true;
}

}  // namespace

bool DecodeSound(const unsigned char* bytes, size_t size, DecodedSound& out, std::string& why) {
    if (size >= 4 && std::memcmp(bytes, "RIFF", 4) == 0) return DecodeWav(bytes, size, out, why);
    if (size >= 4 && std::memcmp(bytes, "OggS", 4) == 0) return DecodeOgg(bytes, size, out, why);
    why = "neither a WAV nor an Ogg Vorbis file";
    return false;
}

// Ogg data goes through SoundStream::Open even when it ends up decoded at once, so short sounds
// get the same page checks as long ones. A sound of exactly kStreamedAboveSeconds is still decoded
// here. The clip is touched only in the two calls that set its contents, after everything that can
// fail.
bool FillClip(std::string bytes, std::string name, AudioClip& clip, std::string& why) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::shared_ptr<const SoundStream> stream;
    if (bytes.size() >= 4 && std::memcmp(data, "OggS", 4) == 0) {
        stream = SoundStream::Open(std::move(bytes), std::move(name), why);
        if (!stream) return false;
        if (stream->length() > kStreamedAboveSeconds) {
            clip.SetStream(std::move(stream));
            return true;
        }
        // The stream took over the bytes, so the earlier pointer may no longer be valid. `stream`
        // stays alive to the end of the function and keeps them readable while they are decoded.
        data = reinterpret_cast<const unsigned char*>(stream->bytes().data());
    }
    size_t size = stream ? stream->bytes().size() : bytes.size();
    DecodedSound sound;
    if (!DecodeSound(data, size, sound, why)) return false;
    if (sound.samples.empty()) {
        why = "it holds no sound";
        return false;
    }
    clip.SetData(std::move(sound.samples), sound.channels, sound.sampleRate);
    return true;
}

}  // namespace engine
