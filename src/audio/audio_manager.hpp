#pragma once

#include <cstdint>
#include <string_view>

#include "core/int_value.hpp"
#include "engine/audio/audio_mixer_group.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {
class Engine;
}

namespace tandem {

class Sound;

// The one player of music and effects for the whole run, found with FindLive<AudioManager>: a
// second manager destroys its own object. Music plays on two looping sources
// that take turns: a new track waits until the old one has faded out, so the two never sound
// together. Effects play once on one of three sources placed left, centre and right. The music
// and effects options are two shared integers (0 off, anything else on; unassigned reads as on).
class AudioManager : public engine::Component {
  public:
    static constexpr std::string_view kSpawnedWarning =
        "The Audio manager was not in this scene, one was created, but missing all the references";
    static constexpr std::string_view kSpawnedName = "Spawned Audio Manager";
    // Seconds the playing track takes to fade out before the next one starts.
    static constexpr float kFadeSeconds = 2;

    engine::Ref<engine::AudioMixerGroup> mixer;
    engine::Ref<engine::AudioSource> musicSource, musicSource2;
    engine::Ref<engine::AudioSource> sfxSourceRight, sfxSourceMiddle, sfxSourceLeft;
    // Stereo position of the next effect: 0 centre, negative left, positive right.
    int32_t panSFX = 0;
    // The sound last asked for as music, kept while music is off so it can start again.
    engine::Ref<Sound> themeSound;
    engine::Ref<IntValue> musicOn, sfxOn;

    // Makes `sound` the music: starts it when nothing plays, or fades the playing track out and
    // then starts it. Only remembers it while music is off.
    void PlayMusic(Sound* sound);
    // Plays one clip of `sound` once, at the stereo position set by AdjustPan (then centred).
    void PlaySFX(Sound* sound);
    void AdjustPan(int pan) { panSFX = pan; }
    // The effect source for a stereo position: middle for 0, left below, right above.
    engine::AudioSource* PickSFXSource(int pan) const;
    // Applies the music option: off pauses the music; on starts the remembered theme again when
    // no music plays.
    void AudioOptionsUpdated();

    bool MusicEnabled() const { return !musicOn || musicOn->value != 0; }
    bool EffectsEnabled() const { return !sfxOn || sfxOn->value != 0; }
    // Either music source sounds.
    bool IsMusicPlaying() const;
    // A fade-over from one track to the next is under way.
    bool IsFading() const { return fade_.IsActive(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::AudioSource& AddSource(bool music);
    // Fades `from` out, then stops it and starts `to` (when music is still on).
    void FadeOver(engine::AudioSource& from, engine::AudioSource& to);
    static void StartTrack(engine::AudioSource& source, const Sound& sound,
                           engine::AudioClip* clip);

    engine::TweenHandle fade_;
};

// The live manager of `engine` (found with FindLive<AudioManager>); when there is none, a bare
// one is made on a new object (with a warning), without mixer or option variables.
AudioManager& AudioManagerOf(engine::Engine& engine);

}  // namespace tandem
