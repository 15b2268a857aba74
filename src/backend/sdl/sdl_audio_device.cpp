#include "backend/sdl/sdl_audio_device.hpp"

#include <SDL.h>

namespace engine {

SdlAudioDevice::~SdlAudioDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = kPreferredRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        if (error) *error = SDL_GetError();
        return false;
    }
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Submit(const std::vector<AudioVoice>& voices) {
    std::lock_guard lock(mutex_);
    UpdateMixerVoices(voices_, voices);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    size_t frames = size_t(bytes) / (2 * sizeof(float));
    std::lock_guard lock(device.mutex_);
    MixVoices(device.voices_, reinterpret_cast<float*>(stream), frames, device.rate_);
}

}  // namespace engine
