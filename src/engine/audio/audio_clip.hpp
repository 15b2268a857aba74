#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/asset.hpp"
#include "engine/audio/sound_stream.hpp"

namespace engine {

// A sound as data: interleaved float samples (-1..1) with a sample rate and a channel count, or
// a stream kept encoded that the audio device decodes as it plays (long music). A "frame" is one
// sample per channel. Samples and stream are shared and never changed in place, so an audio
// device may keep a share of them on its own thread while the clip is replaced.
class AudioClip : public Asset {
  public:
    AudioClip() = default;
    // Throws std::invalid_argument when the data does not make a clip (see SetData).
    AudioClip(std::vector<float> samples, int channels, int sampleRate);

    // Replaces the sound. `channels` at least 1, `sampleRate` above 0, and the samples a whole
    // number of frames; anything else throws std::invalid_argument naming the problem.
    void SetData(std::vector<float> samples, int channels, int sampleRate);
    // Replaces the sound with a stream decoded as it plays; null leaves the clip silent.
    void SetStream(std::shared_ptr<const SoundStream> stream);

    // Defers the sound: `loader` fills the clip (SetData) the first time Prepare runs, so a clip
    // costs neither time nor memory until something plays it. A loader that fills nothing leaves
    // the clip silent.
    void SetLoader(std::function<void(AudioClip&)> loader) { loader_ = std::move(loader); }
    // Runs the loader, once; sources call it when they start the clip.
    void Prepare();
    bool prepared() const { return !loader_; }

    // The decoded samples; none for a streamed clip.
    const std::vector<float>& samples() const { return *samples_; }
    std::shared_ptr<const std::vector<float>> sharedSamples() const { return samples_; }
    // The stream of a streamed clip, else null.
    std::shared_ptr<const SoundStream> sharedStream() const { return stream_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int64_t frames() const;
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }

  private:
    std::shared_ptr<const std::vector<float>> samples_ =
        std::make_shared<const std::vector<float>>();
    std::shared_ptr<const SoundStream> stream_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    std::function<void(AudioClip&)> loader_;
};

}  // namespace engine
