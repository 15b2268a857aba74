#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer_group.hpp"
#include "engine/audio/audio_voice.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {

// Plays clips from a scene object. It has a main voice (Play: `clip` from its start, looping
// when `loop`) and any number of one-shot voices layered over it (PlayOneShot). Voices advance
// with real frame time scaled by pitch, in the render stage (see AudioSystem), so isPlaying
// turns false in the frame a clip runs out. Pitch and pan apply to every voice of the source;
// volume, mute and the mixer group's volume scale them all.
//
// With `playOnAwake`, the clip starts each time the source becomes enabled; a source that is
// disabled (or whose object is deactivated) stops. Giving a playing source another `clip`
// stops its main voice.
class AudioSource : public Component {
  public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    Ref<AudioMixerGroup> outputAudioMixerGroup;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to 0 or more; 0 holds the voices where they are
    float panStereo() const { return panStereo_; }
    void SetPanStereo(float pan);  // clamped to -1 (left) .. 1 (right)

    // Starts `clip` from its beginning on the main voice (restarting it if it plays) and
    // unpauses. Without a clip nothing happens. Ignored, with a warning, on a disabled source.
    void Play();
    // Plays `oneShot` once over whatever plays, at volume x `volumeScale`; the main voice and
    // other one-shots go on. A null clip plays nothing.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    // Ends every voice, one-shots included, and clears the pause.
    void Stop();
    // Holds every voice where it is; isPlaying is false until UnPause (or Play).
    void Pause();
    void UnPause();

    // A voice sounds and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // The main voice's position in seconds of the clip (0 without a main voice). SetTime moves
    // a playing main voice (clamped to the clip).
    float time() const;
    void SetTime(float seconds);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;

    struct Voice {
        uint64_t id = 0;
        Ref<AudioClip> clip;
        double position = 0;  // in clip frames
        float volumeScale = 1;
        bool fresh = true;  // started this frame: first heard as it stands, advanced from the next
    };

    bool MainVoiceLive() const;
    bool Usable(const char* operation) const;
    void Register();
    bool Step(Voice& voice, float seconds, bool looping) const;
    void Advance(float seconds);
    void Collect(std::vector<AudioVoice>& out) const;
    // Real seconds until the first voice that does not loop runs out (0 for one whose clip
    // still waits to be decoded); kNeverDue without one, or while paused or held by pitch 0.
    double SecondsUntilAVoiceEnds() const;
    AudioVoice Describe(const Voice& voice, float volume) const;

    float volume_ = 1;
    float pitch_ = 1;
    float panStereo_ = 0;
    bool paused_ = false;
    bool registered_ = false;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
