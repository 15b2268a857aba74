#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {
class AudioSource;
class Material;
class SceneObject;
}  // namespace engine

namespace tandem {

// A goal: blinks and sounds while a pawn rests on it, and celebrates a win.
class GoalCell : public engine::Component {
  public:
    // The visible blink effect, shown while occupied and on a win.
    engine::Ref<engine::SceneObject> blinkObject;
    // Its material; the float "_Frequency" sets the blink rate.
    engine::Ref<engine::Material> blinkMaterial;
    float occupiedBlinkFrequency = 2;
    float winBlinkFrequency = 0;
    // The first audio source on this object or its children, taken when first started.
    engine::Ref<engine::AudioSource> audioSource;
    // Seconds the sound takes to fade out.
    float fadeOutTime = 0.6f;

    bool IsOccupied() const { return isOccupied_; }
    // Occupied: blink at occupiedBlinkFrequency and play the sound from its start at
    // effectVolume. Free: hide the blink and fade the sound out. Cuts a running fade short.
    void CurrentlyOccupied(bool occupied);
    // The win blink, occupied or not; a playing sound fades out.
    void WinState();
    // Fades the sound to silence in fadeOutTime, then stops it.
    void StopAudioSource();
    // Marks the goal free and changes nothing else.
    void OccupiedStateReset() { isOccupied_ = false; }

    // The volume an occupation plays the sound at.
    float EffectVolume() const { return effectVolume_; }

  protected:
    void Start() override;

  private:
    void SetBlink(bool visible, float frequency);

    float effectVolume_ = 0.7f;
    engine::TweenHandle fadeOutTween_;
    bool isOccupied_ = false;
};

}  // namespace tandem
