#pragma once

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

// Decodes a WAV (through SDL) or an Ogg Vorbis file (through stb_vorbis), told apart by their
// first bytes. On failure returns false with a message naming the file and the problem.
bool DecodeSoundFile(const std::string& path, DecodedSound& out, std::string* error);

// Decodes `path` into `clip`; on failure the clip is left as it was.
bool LoadAudioClip(const std::string& path, AudioClip& clip, std::string* error);

}  // namespace engine
