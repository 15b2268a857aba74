#pragma once

#include "engine/asset.hpp"

namespace engine {

// A bus that audio sources send their output to; its volume (linear, 1 = unchanged, never below
// 0 when applied) scales every voice of every source routed to it.
class AudioMixerGroup : public Asset {
  public:
    float volume = 1;
};

}  // namespace engine
