#include "board/goal_cell.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_tweens.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void GoalCell::Start() {
    audioSource = gameObject().GetComponentInChildren<engine::AudioSource>();
    if (audioSource) effectVolume = audioSource->volume();
    CurrentlyOccupied(false);
}

void GoalCell::CurrentlyOccupied(bool occupied) {
    isOccupied = occupied;
    // A new occupation (or a new leave) replaces the fade still running.
    if (fadeOutTween) {
        if (fadeOutTween.IsPlaying()) fadeOutTween.Kill();
        fadeOutTween.reset();
    }
    if (!occupied) {
        SetBlink(false, 0);
        StopAudioSource();
        return;
    }
    SetBlink(true, occupiedBlinkFrequency);
    if (engine::AudioSource* source = audioSource.get()) {
        source->SetVolume(effectVolume);
        source->Play();
    }
}

void GoalCell::WinState() {
    SetBlink(true, winBlinkFrequency);
    engine::AudioSource* source = audioSource.get();
    if (source && source->isPlaying()) StopAudioSource();
}

void GoalCell::StopAudioSource() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    fadeOutTween.Kill();
    engine::Ref<engine::AudioSource> sourceRef(source);
    engine::Ref<GoalCell> self(this);
    fadeOutTween = engine::TweenVolume(*source, 0.0f, fadeOutTime).OnComplete([self, sourceRef] {
        if (sourceRef) sourceRef->Stop();
        if (!self) return;
        self->fadeOutTween.Kill();
        self->fadeOutTween.reset();
    });
}

void GoalCell::SetBlink(bool visible, float frequency) {
    if (engine::SceneObject* blink = blinkObject.get()) blink->SetActive(visible);
    if (!visible) return;
    if (engine::Material* material = blinkMaterial.get())
        material->SetFloat(engine::kFrequency, frequency);
}

}  // namespace tandem
