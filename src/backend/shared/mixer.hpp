#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_stream.hpp"
#include "engine/audio/sound_stream_reader.hpp"

namespace engine {

struct AudioVoice;

// One voice as the mixer plays it: the clip's interleaved samples or its stream, where playback
// stands (in clip frames, fractional) and how it sounds.
struct MixerVoice {
    uint64_t id = 0;
    std::shared_ptr<const std::vector<float>> samples;
    // A streamed clip instead of samples: the voice's reader, made when it is first mixed,
    // decodes as the voice goes (on the thread that mixes), and `lap` counts its loops.
    std::shared_ptr<const SoundStream> stream;
    std::shared_ptr<SoundStreamReader> reader;
    int64_t lap = 0;
    int channels = 1;
    int sampleRate = 44100;
    double cursor = 0;
    float volume = 1;
    float pitch = 1;  // speed; 0 or below holds the voice silent where it is
    float pan = 0;    // -1 left .. 1 right
    bool loop = false;
    bool ended = false;  // ran past its last frame without looping; silent from then on

    int64_t frames() const {
        if (stream) return stream->frames();
        return samples && channels > 0 ? int64_t(samples->size()) / channels : 0;
    }
};

// Mixes every voice into `out`, `frames` stereo frames (left, right interleaved) at
// `outputRate`, and moves each voice's cursor on. Each voice is resampled by linear
// interpolation at pitch x its rate / the output rate, scaled by its volume and balanced by its
// pan (centre keeps both channels at full level; towards one side the other fades to silence; a
// mono voice feeds both channels). A looping voice wraps to its start; another one ends at its
// last frame. The sum is clipped to -1..1. `out` is overwritten. A streamed voice decodes what
// this call plays and no more, so the cost of a call stays in proportion to its length.
void MixVoices(std::vector<MixerVoice>& voices, float* out, size_t frames, int outputRate);

// Brings the mixer's voices in line with the voices the game submitted for this frame: a voice
// seen before keeps its cursor (the mixer runs ahead of the game's frames), a new voice starts at
// the position the game gives, and a voice no longer submitted is dropped.
void UpdateMixerVoices(std::vector<MixerVoice>& playing, const std::vector<AudioVoice>& submitted);

// The problems the voices' streams met while being mixed (each once), for the game's thread to
// log: the mixer itself may run where nothing can be logged.
std::vector<std::string> TakeMixerProblems(std::vector<MixerVoice>& voices);

}  // namespace engine
