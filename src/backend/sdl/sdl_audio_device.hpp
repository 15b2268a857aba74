#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/sdl/mixer.hpp"
#include "engine/audio/audio_device.hpp"

namespace engine {

// One SDL audio stream (float stereo) fed by the mixer on SDL's audio thread. The game submits
// its sounding voices once a frame; the mixer keeps its own cursors between submissions.
//
// Opening a device can take a while (a sound server to reach, drivers that fail one after the
// other), so it may be opened in the background while the window comes up: voices submitted
// before then are kept and start sounding once it is open. When no device can be opened, one
// warning is logged (on the game's thread, at the next submission) and the game runs silent.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kPreferredRate = 48000;
    static constexpr int kBufferFrames = 512;

    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;

    // Opens the default output device now; false with the reason when there is none.
    bool Open(std::string* error);
    // Opens it on a worker thread. No other SDL subsystem may be started until the first
    // Submit (or the device's end), as SDL's start-up is not safe across threads.
    void OpenInBackground();

    // Whether opening has finished, well or not (true at once when opened in the foreground).
    bool openingDone() const { return !opener_.joinable() || openerDone_.load(); }
    // Whether the device is open (false while opening in the background or after a failure).
    bool open() const { return device_.load() != 0; }
    int sampleRate() const { return rate_.load(); }

    void Submit(const std::vector<AudioVoice>& voices) override;
    // Logs the warning once, as soon as the background opening has failed; the runner calls it
    // every frame so the warning shows even while nothing sounds.
    void ReportFailure();

  private:
    static void Callback(void* self, uint8_t* stream, int bytes);
    void FinishOpening();

    std::mutex mutex_;
    std::vector<MixerVoice> voices_;  // guarded by mutex_
    std::atomic<uint32_t> device_{0};
    std::atomic<int> rate_{kPreferredRate};
    bool started_ = false;  // SDL's audio subsystem is up (so it is shut down again)

    std::thread opener_;
    std::atomic<bool> openerDone_{false};
    std::string failure_;  // written by the opener before it sets openerDone_
    bool reported_ = false;
};

}  // namespace engine
