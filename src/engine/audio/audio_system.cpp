#include "engine/audio/audio_system.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"

namespace engine {

void AudioSystem::Register(AudioSource& source) {
    sources_.emplace_back(&source);
}

void AudioSystem::OnStage(Stage stage) {
    if (stage != Stage::Render) return;
    float seconds = engine_.time().unscaledDeltaTime();
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    voices_.clear();
    for (auto& source : sources_) {
        if (!source->isActiveAndEnabled()) continue;
        source->Advance(seconds);
        source->Collect(voices_);
    }
    if (auto* device = engine_.Find<AudioDevice>()) device->Submit(voices_);
}

}  // namespace engine
