#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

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

// Ogg Vorbis sounds longer than this are streamed: kept encoded and decoded as they play.
constexpr double kStreamedAboveSeconds = 10;

// Fills `clip` from the bytes of the sound file `name`: an Ogg Vorbis stream longer than
// kStreamedAboveSeconds as a stream (its pages and headers checked now, its sound decoded as it
// plays, see SoundStream), anything else decoded now. On failure (including a sound without a
// single frame) returns false with the problem in `why` and leaves the clip as it was.
bool FillClip(std::string bytes, std::string name, AudioClip& clip, std::string& why);

}  // namespace engine
