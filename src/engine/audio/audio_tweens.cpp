/*
 * Builds a tween that reads and writes a source's volume through a Ref, which both callbacks test
 * because the source may be gone when they run.
 */
#include "engine/audio/audio_tweens.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

TweenHandle TweenVolume(AudioSource& source, float to, float duration) {
    Ref<AudioSource> ref(&source);
    return source.engine()
        .Get<TweenManager>()
        .To<float>([ref] { return ref ? ref->volume() : 0.0f; },
                   [ref](float v) {
                       if (ref) ref->SetVolume(v);
                   },
                   to, duration)
        .SetTarget(source);
}

}  // namespace engine
