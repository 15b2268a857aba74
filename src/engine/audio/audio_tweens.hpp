#pragma once

#include "engine/tween/tween_handle.hpp"

namespace engine {

class AudioSource;

// A tween of a source's volume from its volume when the tween starts to `to`, bound to the
// source: once the source is gone it stops without touching it.
TweenHandle TweenVolume(AudioSource& source, float to, float duration);

}  // namespace engine
