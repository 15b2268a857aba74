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

// Background openings still running in the process.
std::atomic<int>& Openers() {
    static std::atomic<int> running{0};
    return running;
}

}  // namespace

struct SdlAudioDevice::Shared {
    std::mutex mutex;  // guards voices, which SDL's audio thread mixes
    std::vector<MixerVoice> voices;
    std::atomic<uint32_t> device{0};
    std::atomic<int> rate{kPreferredRate};
    // The opener's hand-over, under `handover`: the opener finishes, or the game goes first.
    std::mutex handover;
    std::atomic<bool> openerDone{false};
    bool abandoned = false;
    std::string failure;  // written by the opener before it sets openerDone
};

namespace {

bool OpenDevice(void* shared, std::atomic<uint32_t>& device, std::atomic<int>& rate,
                SDL_AudioCallback callback, std::string* error) {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = SdlAudioDevice::kPreferredRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = SdlAudioDevice::kBufferFrames;
    want.callback = callback;
    want.userdata = shared;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!id) {
        if (error) *error = SDL_GetError();
        return false;
    }
    rate = have.freq;
    device = id;
    SDL_PauseAudioDevice(id, 0);
    return true;
}

}  // namespace

SdlAudioDevice::Closing& SdlAudioDevice::Closing::operator=(Closing&& other) {
    if (thread_.joinable()) thread_.join();
    thread_ = std::move(other.thread_);
    return *this;
}

SdlAudioDevice::Closing::~Closing() {
    if (thread_.joinable()) thread_.join();
}

SdlAudioDevice::SdlAudioDevice() : shared_(std::make_shared<Shared>()) {}

// Closed here, the device takes SDL's audio subsystem down with it, so that the next device
// in the process starts afresh (CloseInBackground leaves the subsystem to the process's end).
SdlAudioDevice::~SdlAudioDevice() {
    bool wasOpen = open();
    CloseInBackground();  // the returned Closing joins at once
    if (wasOpen) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open(std::string* error) {
    return OpenDevice(shared_.get(), shared_->device, shared_->rate, &SdlAudioDevice::Callback,
                      error);
}

void SdlAudioDevice::OpenInBackground() {
    ++Openers();
    opener_ = std::thread([shared = shared_] {
        std::string why;
        bool ok =
            OpenDevice(shared.get(), shared->device, shared->rate, &SdlAudioDevice::Callback, &why);
        std::lock_guard lock(shared->handover);
        if (!ok) shared->failure = why.empty() ? "unknown reason" : why;
        shared->openerDone.store(true, std::memory_order_release);
        // The run ended while the device was opening: nothing will play, so it closes again.
        if (uint32_t id = shared->abandoned ? shared->device.exchange(0) : 0)
            SDL_CloseAudioDevice(id);
        --Openers();
    });
}

SdlAudioDevice::Closing SdlAudioDevice::CloseInBackground() {
    Closing closing;
    if (opener_.joinable()) {
        std::unique_lock lock(shared_->handover);
        if (!shared_->openerDone.load()) {
            shared_->abandoned = true;
            lock.unlock();
            opener_.detach();
            left_ = true;
            return closing;
        }
        lock.unlock();
        opener_.join();
    }
    uint32_t id = shared_->device.exchange(0);
    if (!id) return closing;
    // Silent at once; SDL then lets the last buffers play out (silence) before the device goes.
    // SDL's audio subsystem stays up to the process's end: shutting it down waits for the
    // drivers' device watchers, up to a tenth of a second, and holds nothing the closed device
    // needs.
    SDL_PauseAudioDevice(id, 1);
    closing.thread_ = std::thread([shared = shared_, id] { SDL_CloseAudioDevice(id); });
    return closing;
}

int SdlAudioDevice::OpenersRunning() {
    return Openers().load();
}

bool SdlAudioDevice::openingDone() const {
    return !opener_.joinable() || shared_->openerDone.load(std::memory_order_acquire);
}

bool SdlAudioDevice::open() const {
    return shared_->device.load() != 0;
}

int SdlAudioDevice::sampleRate() const {
    return shared_->rate.load();
}

void SdlAudioDevice::ReportFailure() {
    // Joined only once it is done, so the game never waits for a slow driver. An opener left
    // to finish on its own still writes its outcome: nothing is read from it.
    if (left_) return;
    if (opener_.joinable() && openingDone()) opener_.join();
    if (!reported_ && !opener_.joinable() && !shared_->failure.empty()) {
        Log::Warning("no audio device (" + shared_->failure + "): running silent");
        reported_ = true;
    }
}

void SdlAudioDevice::Submit(const std::vector<AudioVoice>& voices) {
    ReportFailure();
    std::vector<std::string> problems;
    {
        std::lock_guard lock(shared_->mutex);
        UpdateMixerVoices(shared_->voices, voices);
        problems = TakeMixerProblems(shared_->voices);
    }
    for (const std::string& problem : problems) Log::Warning(problem);
}

void SdlAudioDevice::Callback(void* shared, uint8_t* stream, int bytes) {
    auto& s = *static_cast<Shared*>(shared);
    size_t frames = size_t(bytes) / (2 * sizeof(float));
    std::lock_guard lock(s.mutex);
    MixVoices(s.voices, reinterpret_cast<float*>(stream), frames, s.rate);
}

}  // namespace engine
