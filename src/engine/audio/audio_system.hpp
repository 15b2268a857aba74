#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_voice.hpp"
#include "engine/ref.hpp"
#include "engine/subsystem.hpp"

namespace engine {

class AudioSource;
class Engine;

// Runs every audio source's playback. In the render stage it advances each active source's
// voices by the frame's real (unscaled) time times the source's pitch, drops the voices that
// ran out, and hands the rest to the installed AudioDevice (none: silent, same timing).
class AudioSystem : public Subsystem {
  public:
    explicit AudioSystem(Engine& engine) : engine_(engine) {}

    // The voices handed over in the last render stage, sources in creation order.
    const std::vector<AudioVoice>& voices() const { return voices_; }

    void OnStage(Stage stage) override;

  private:
    friend class AudioSource;
    void Register(AudioSource& source);
    uint64_t NewVoiceId() { return ++lastVoiceId_; }

    Engine& engine_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<AudioVoice> voices_;
    uint64_t lastVoiceId_ = 0;
};

}  // namespace engine
