#pragma once

#include <random>
#include <vector>

#include "engine/asset.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/ref.hpp"

namespace tandem {

// One sound of the game as authored data: one or more clips played at a volume and a pitch. A
// sound with several clips picks one at random each time, never the same twice in a row.
class Sound : public engine::Asset {
  public:
    std::vector<engine::Ref<engine::AudioClip>> clips;
    float volume = 0;
    float pitch = 1;
    // The index of the clip picked last; lives as long as the asset, so the no-repeat rule holds
    // across every user of the sound.
    int lastRandom = -1;

    // One clip of the sound: the only one, or a random one other than the last pick. Null when
    // the sound has no clips (a sound whose files failed to load plays nothing).
    engine::AudioClip* GetClip();

  private:
    int Draw(int count);
    std::minstd_rand fallbackRandom_;  // for a sound made outside an engine's registry
};

}  // namespace tandem
