#pragma once

#include <vector>

#include "backend/shared/mixer.hpp"
#include "engine/audio/audio_device.hpp"

namespace engine {

// Sound through the page's WebAudio. Browsers let a page make sound only after the player has
// touched it, so the audio context is made at start and resumed by the first touch, click or key.
// There are no threads: once a frame, after the game has submitted its voices, the mixer fills
// the stretch of time the context is about to play (a tenth of a second ahead) and the page
// queues it as a buffer right after the previous one; streamed music is decoded as that stretch
// is mixed, never more than the stretch at a time. Until the context runs nothing is mixed
// and the voices stand still, as a silent desktop run would have them. While anything sounds,
// the device asks for a frame well before the queued stretch runs out, so the page's frames on
// demand never leave the sound without its next stretch.
class WebAudioDevice : public AudioDevice {
  public:
    static constexpr double kLeadSeconds = 0.1;
    static constexpr double kRefillSeconds = 1.0 / 30.0;

    WebAudioDevice();
    void Submit(const std::vector<AudioVoice>& voices) override;
    double SecondsUntilDue() const override;

  private:
    std::vector<MixerVoice> voices_;
    std::vector<float> buffer_;
};

}  // namespace engine
