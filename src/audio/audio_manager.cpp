/*
 * Plays the game's music and effects through five audio sources that Awake adds to the manager's
 * object. PlayMusic remembers the sound, then either starts it at once or prepares it on the idle
 * music source and leaves FadeOver to start it. The tween in fade_ is the only link between the
 * two tracks, so killing it cancels the change. PlaySFX uses up the position left in panSFX.
 */
#include "audio/audio_manager.hpp"

#include <string>

#include "audio/sound.hpp"
#include "core/live_component.hpp"
#include "engine/audio/audio_tweens.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

AudioManager& AudioManagerOf(engine::Engine& engine) {
    if (AudioManager* live = FindLive<AudioManager>(engine)) return *live;
    engine::Log::Warning(std::string(AudioManager::kSpawnedWarning));
    return engine.CreateObject(std::string(AudioManager::kSpawnedName))
        .AddComponent<AudioManager>();
}

void AudioManager::Awake() {
    // A manager that loses the claim leaves before any source is added or theme started.
    if (!engine().Get<LiveComponent<AudioManager>>().Claim(*this)) {
        gameObject().Destroy();
        return;
    }
    musicSource = &AddSource(true);
    musicSource2 = &AddSource(true);
    sfxSourceRight = &AddSource(false);
    sfxSourceMiddle = &AddSource(false);
    sfxSourceLeft = &AddSource(false);
    panSFX = 0;
    gameObject().DontDestroyOnLoad();
    // Music asked for while the scene was still being built starts now.
    if (themeSound) PlayMusic(themeSound.get());
}

void AudioManager::OnDestroy() {
    fade_.Kill();
}

engine::AudioSource& AudioManager::AddSource(bool music) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.loop = music;
    // The mixer is read once, here, so it has to be set before Awake runs.
    source.outputAudioMixerGroup = mixer;
    return source;
}

// The clip is passed in because another GetClip call on a sound with several clips would pick a
// different one.
void AudioManager::StartTrack(engine::AudioSource& source, const Sound& sound,
                              engine::AudioClip* clip) {
    source.clip = clip;
    source.SetPitch(sound.pitch);
    source.SetVolume(sound.volume);
    source.Play();
}

bool AudioManager::IsMusicPlaying() const {
    return (musicSource && musicSource->isPlaying()) || (musicSource2 && musicSource2->isPlaying());
}

void AudioManager::PlayMusic(Sound* sound) {
    // Remembered ahead of every check, so a request made before Awake or with music off can start
    // later. Null clears the theme but leaves the current track playing.
    themeSound = sound;
    if (!MusicEnabled() || !sound) return;
    engine::AudioSource* first = musicSource.get();
    engine::AudioSource* second = musicSource2.get();
    if (!first || !second) return;
    // A fade-over still under way is dropped: its track never starts, and the source that was
    // fading is the one playing now.
    fade_.Kill();
    engine::AudioSource* playing = first->isPlaying()    ? first
                                   : second->isPlaying() ? second
                                                         : nullptr;
    engine::AudioClip* clip = sound->GetClip();
    if (!clip) return;
    if (!playing) {
        second->Stop();
        StartTrack(*first, *sound, clip);
        return;
    }
    engine::AudioSource& next = playing == first ? *second : *first;
    // Clips are compared, not sounds: asking again for a sound with several clips can still cause
    // a fade.
    if (playing->clip.get() == clip) {
        playing->SetVolume(sound->volume);  // back to full if a dropped fade had lowered it
        return;
    }
    next.Stop();
    next.clip = clip;
    next.SetPitch(sound->pitch);
    next.SetVolume(sound->volume);
    FadeOver(*playing, next);
}

void AudioManager::FadeOver(engine::AudioSource& from, engine::AudioSource& to) {
    // Any of the three may be destroyed during the two seconds of the fade, so the callback holds
    // Refs and tests each before use.
    engine::Ref<engine::AudioSource> fromRef(&from), toRef(&to);
    engine::Ref<AudioManager> self(this);
    fade_ = engine::TweenVolume(from, 0, kFadeSeconds).OnComplete([self, fromRef, toRef] {
        if (fromRef) fromRef->Stop();
        if (self && self->MusicEnabled() && toRef) toRef->Play();
    });
}

void AudioManager::PlaySFX(Sound* sound) {
    if (!EffectsEnabled()) return;
    engine::AudioSource* source = PickSFXSource(panSFX);
    if (!source) return;
    if (sound) {
        if (engine::AudioClip* clip = sound->GetClip()) {
            source->SetPitch(sound->pitch);
            source->SetPanStereo(static_cast<float>(panSFX));
            source->PlayOneShot(clip, sound->volume);
        }
    }
    // The position serves one effect: after AdjustPan(-1) the next sound plays left and the one
    // after it in the centre.
    panSFX = 0;
}

engine::AudioSource* AudioManager::PickSFXSource(int pan) const {
    if (pan == 0) return sfxSourceMiddle.get();
    return pan < 0 ? sfxSourceLeft.get() : sfxSourceRight.get();
}

void AudioManager::AudioOptionsUpdated() {
    if (MusicEnabled()) {
        if (!IsMusicPlaying() && themeSound) PlayMusic(themeSound.get());
        return;
    }
    // Without this the pending fade would go on working on a source that is about to be paused.
    fade_.Kill();
    for (engine::AudioSource* source : {musicSource.get(), musicSource2.get()})
        if (source && source->isPlaying()) source->Pause();
}

}  // namespace tandem
