#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in -1..1.
struct DecodedSound {
    std::vector<float> samples;
    int channels = 0;
    int sampleRate = 0;
};

// Decodes the bytes of a WAV file (integer PCM of 8, 16, 24 or 32 bits, or 32- or 64-bit float,
// plain or "extensible") or of an Ogg Vorbis stream (through stb_vorbis), told apart by their first
// bytes. Reads no file and needs no audio device, so content loads its clips the same way in every
// backend. On failure returns false with the problem in `why` and leaves `out` as it was.
bool DecodeSound(const unsigned char* bytes, size_t size, DecodedSound& out, std::string& why);

}  // namespace engine
