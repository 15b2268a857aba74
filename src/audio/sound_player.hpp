#pragma once

#include "engine/component.hpp"

namespace tandem {

class Sound;

// Lets authored responses play an effect: PlaySound hands the sound to the audio manager.
class SoundPlayer : public engine::Component {
  public:
    void PlaySound(Sound* s);
};

}  // namespace tandem
