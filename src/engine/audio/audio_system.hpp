#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.hpp"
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
    // When the first voice that does not loop runs out (as of the last render stage), so that
    // what listens for its end hears of it in time; kNeverDue without one.
    double SecondsUntilDue() const override { return firstVoiceEnd_; }

    // While held, a clip that still has to be decoded is not decoded when a source starts it:
    // its voice waits, silent and at its start, until the hold is released, and then every
    // waiting clip is decoded at once. The desktop holds decoding until the first frame is on
    // screen, so a long music track does not delay the window's first picture.
    void HoldDecoding(bool hold);
    bool decodingHeld() const { return holdDecoding_; }

  private:
    friend class AudioSource;
    void Register(AudioSource& source);
    uint64_t NewVoiceId() { return ++lastVoiceId_; }
    // Decodes `clip` now, or once the hold is released.
    void Prepare(AudioClip& clip);

    Engine& engine_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<AudioVoice> voices_;
    uint64_t lastVoiceId_ = 0;
    bool holdDecoding_ = false;
    double firstVoiceEnd_ = kNeverDue;
    std::vector<Ref<AudioClip>> waiting_;  // clips started while decoding was held
};

}  // namespace engine
