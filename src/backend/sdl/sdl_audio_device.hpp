#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "backend/sdl/mixer.hpp"
#include "engine/audio/audio_device.hpp"

namespace engine {

// One SDL audio stream (float stereo) fed by the mixer on SDL's audio thread. The game submits
// its sounding voices once a frame; the mixer keeps its own cursors between submissions.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kPreferredRate = 48000;
    static constexpr int kBufferFrames = 1024;

    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;

    // Opens the default output device; false with the reason when there is none.
    bool Open(std::string* error);
    int sampleRate() const { return rate_; }

    void Submit(const std::vector<AudioVoice>& voices) override;

  private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    std::mutex mutex_;
    std::vector<MixerVoice> voices_;  // guarded by mutex_
    uint32_t device_ = 0;
    int rate_ = kPreferredRate;
    bool started_ = false;
};

}  // namespace engine
