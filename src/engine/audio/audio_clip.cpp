/*
 * Keeps a sound as decoded samples or as an encoded stream, not both: SetData drops the stream,
 * and SetStream swaps in an empty sample buffer. A deferred loader waits until Prepare runs it to
 * fill the clip.
 */
#include "engine/audio/audio_clip.hpp"

#include <stdexcept>
#include <string>

namespace engine {

AudioClip::AudioClip(std::vector<float> samples, int channels, int sampleRate) {
    SetData(std::move(samples), channels, sampleRate);
}

// The checks all come before the first assignment, so a rejected call leaves the previous sound as
// it was.
void AudioClip::SetData(std::vector<float> samples, int channels, int sampleRate) {
    if (channels < 1)
        throw std::invalid_argument("audio clip: " + std::to_string(channels) +
                                    " channels (at least 1 needed)");
    if (sampleRate <= 0)
        throw std::invalid_argument("audio clip: sample rate " + std::to_string(sampleRate) +
                                    " is not above 0");
    if (samples.size() % static_cast<size_t>(channels) != 0)
        throw std::invalid_argument("audio clip: " + std::to_string(samples.size()) +
                                    " samples are not a whole number of " +
                                    std::to_string(channels) + "-channel frames");
    samples_ = std::make_shared<const std::vector<float>>(std::move(samples));
    stream_ = nullptr;
    channels_ = channels;
    sampleRate_ = sampleRate;
}

void AudioClip::SetStream(std::shared_ptr<const SoundStream> stream) {
    // Empty rather than null, because samples() and frames() dereference the pointer.
    samples_ = std::make_shared<const std::vector<float>>();
    stream_ = std::move(stream);
    if (!stream_) return;
    channels_ = stream_->channels();
    sampleRate_ = stream_->sampleRate();
}

void AudioClip::Prepare() {
    if (!loader_) return;
    auto loader = std::move(loader_);
    // Cleared before the call, so a Prepare from inside the loader returns at once instead of
    // recursing.
    loader_ = nullptr;
    loader(*this);
}

int64_t AudioClip::frames() const {
    if (stream_) return stream_->frames();
    // SetData admits only whole frames, so 6 samples in 2 channels are exactly 3 frames.
    return static_cast<int64_t>(samples_->size() / static_cast<size_t>(channels_));
}

}  // namespace engine
