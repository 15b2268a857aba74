#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class SoundStream;

// One sounding voice as the audio device receives it each frame: a source's main voice or one
// of its one-shots. Everything the mixer needs is here, already combined.
struct AudioVoice {
    // Stable for the life of the voice; a restart (Play, a seek) makes a new voice with a new
    // id, so a device can keep its own cursor per id and jump only when the id is new.
    uint64_t id = 0;
    const AudioClip* clip = nullptr;                    // identity only; data below
    std::shared_ptr<const std::vector<float>> samples;  // interleaved, channels per frame
    std::shared_ptr<const SoundStream> stream;          // instead of samples: decoded as it plays
    int channels = 1;
    int sampleRate = 44100;
    double position = 0;  // playback position in clip frames (may be fractional)
    float volume = 1;     // source volume x one-shot scale x group volume; 0 when muted
    float pitch = 1;      // playback speed: clip frames advance by pitch x sampleRate a second
    float pan = 0;        // -1 left .. 1 right
    bool loop = false;
};

}  // namespace engine
