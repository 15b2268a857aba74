/*
 * Shows occupation and wins through a blink object, its material's frequency and a fading sound.
 * CurrentlyOccupied and WinState both fade through StopAudioSource, and fadeOutTween_ holds the
 * one running fade so that a new occupation can cancel it.
 */
#include "board/goal_cell.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_tweens.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void GoalCell::Start() {
    audioSource = gameObject().GetComponentInChildren<engine::AudioSource>();
    // Read before the call below starts a fade that lowers the volume.
    if (audioSource) effectVolume_ = audioSource->volume();
    CurrentlyOccupied(false);
}

void GoalCell::CurrentlyOccupied(bool occupied) {
    isOccupied_ = occupied;
    // A new occupation (or a new leave) replaces the fade still running.
    if (fadeOutTween_) {
        if (fadeOutTween_.IsPlaying()) fadeOutTween_.Kill();
        fadeOutTween_.reset();
    }
    if (!occupied) {
        SetBlink(false, 0);
        StopAudioSource();
        return;
    }
    SetBlink(true, occupiedBlinkFrequency);
    if (engine::AudioSource* source = audioSource.get()) {
        // An earlier fade may have left the volume at zero.
        source->SetVolume(effectVolume_);
        source->Play();
    }
}

void GoalCell::WinState() {
    // isOccupied_ stays as it was: a win is not an occupation.
    SetBlink(true, winBlinkFrequency);
    engine::AudioSource* source = audioSource.get();
    if (source && source->isPlaying()) StopAudioSource();
}

void GoalCell::StopAudioSource() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    fadeOutTween_.Kill();
    engine::Ref<engine::AudioSource> sourceRef(source);
    engine::Ref<GoalCell> self(this);
    fadeOutTween_ = engine::TweenVolume(*source, 0.0f, fadeOutTime).OnComplete([self, sourceRef] {
        // The source is stopped even if the goal is gone; only the handle needs the goal.
        if (sourceRef) sourceRef->Stop();
        if (!self) return;
        self->fadeOutTween_.Kill();
        self->fadeOutTween_.reset();
    });
}

void GoalCell::SetBlink(bool visible, float frequency) {
    if (engine::SceneObject* blink = blinkObject.get()) blink->SetActive(visible);
    // The 0 passed when hiding is therefore never written to the material.
    if (!visible) return;
    if (engine::Material* material = blinkMaterial.get())
        material->SetFloat(engine::kFrequency, frequency);
}

}  // namespace tandem
