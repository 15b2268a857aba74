/*
 * Gathers one render stage's worth of playback from the registered sources and submits it to the
 * device. Each usable source is advanced first, then collected, then asked when its next voice
 * ends, so list and due time describe the same moment.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"

namespace engine {

void AudioSystem::Register(AudioSource& source) {
    sources_.emplace_back(&source);
}

void AudioSystem::HoldDecoding(bool hold) {
    holdDecoding_ = hold;
    if (hold) return;
    // Swapping empties the member list before any clip is prepared. A clip started twice during
    // the hold is listed twice.
    std::vector<Ref<AudioClip>> waiting;
    waiting.swap(waiting_);
    for (auto& clip : waiting)
        if (clip) clip->Prepare();
}

void AudioSystem::Prepare(AudioClip& clip) {
    if (clip.prepared()) return;
    if (!holdDecoding_) {
        clip.Prepare();
        return;
    }
    waiting_.emplace_back(&clip);
}

void AudioSystem::OnStage(Stage stage) {
    if (stage != Stage::Render) return;
    float seconds = engine_.time().unscaledDeltaTime();
    // The loop below dereferences every entry, so null references must go first.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    voices_.clear();
    firstVoiceEnd_ = kNeverDue;
    for (auto& source : sources_) {
        if (!source->isActiveAndEnabled()) continue;
        source->Advance(seconds);
        source->Collect(voices_);
        firstVoiceEnd_ = std::min(firstVoiceEnd_, source->SecondsUntilAVoiceEnds());
    }
    if (auto* device = engine_.Find<AudioDevice>()) device->Submit(voices_);
}

}  // namespace engine
