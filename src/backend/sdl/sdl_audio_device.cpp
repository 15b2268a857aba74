#include "backend/sdl/sdl_audio_device.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/log.hpp"

namespace engine {
namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library prints its own lines to stderr when no sound card is there; SDL reports the
// failure anyway, so those lines are dropped (the library is loaded by SDL on demand, and the
// handler belongs to the one loaded copy).
void QuietAlsa() {
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    static void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaMessage);
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    FinishOpening();
    uint32_t id = device_.exchange(0);
    if (id) SDL_CloseAudioDevice(id);
    // Shut down only after a device was open: without one nothing plays or holds a sound
    // server, and the shutdown would only wait for the drivers' device watchers.
    if (started_ && id) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open(std::string* error) {
    QuietAlsa();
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
    SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!id) {
        if (error) *error = SDL_GetError();
        return false;
    }
    rate_ = have.freq;
    device_ = id;
    SDL_PauseAudioDevice(id, 0);
    return true;
}

void SdlAudioDevice::OpenInBackground() {
    opener_ = std::thread([this] {
        std::string why;
        // On failure the audio subsystem is left up: shutting it down waits for the drivers'
        // device watchers, up to a tenth of a second, and a game that quits early would wait
        // for that at exit. The process ends it (see the destructor).
        if (!Open(&why)) failure_ = why.empty() ? "unknown reason" : why;
        openerDone_.store(true, std::memory_order_release);
    });
}

void SdlAudioDevice::FinishOpening() {
    if (opener_.joinable()) opener_.join();
}

void SdlAudioDevice::ReportFailure() {
    // Joined only once it is done, so the game never waits for a slow driver.
    if (opener_.joinable() && openerDone_.load(std::memory_order_acquire)) opener_.join();
    if (!reported_ && !opener_.joinable() && !failure_.empty()) {
        Log::Warning("no audio device (" + failure_ + "): running silent");
        reported_ = true;
    }
}

void SdlAudioDevice::Submit(const std::vector<AudioVoice>& voices) {
    ReportFailure();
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
