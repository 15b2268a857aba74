#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/shared/mixer.hpp"
#include "engine/audio/audio_device.hpp"

namespace engine {

// One SDL audio stream (float stereo) fed by the mixer on SDL's audio thread. The game submits
// its sounding voices once a frame; the mixer keeps its own cursors between submissions. Streamed
// music is decoded there too, a buffer's worth at a time, so no frame of the game waits for it.
//
// Opening a device can take a while (a sound server to reach, drivers that fail one after the
// other), so it may be opened in the background while the window comes up: voices submitted
// before then are kept and start sounding once it is open. When no device can be opened, one
// warning is logged (on the game's thread, at the next submission) and the game runs silent.
//
// Closing one takes a few buffers' time too (SDL lets the last ones play out), so at the end of
// a run it closes in the background while the window goes (see CloseInBackground).
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kPreferredRate = 48000;
    static constexpr int kBufferFrames = 512;

    // A device closing on its own thread; going, it waits for the close to finish.
    class Closing {
      public:
        Closing() = default;
        Closing(Closing&&) = default;
        Closing& operator=(Closing&& other);
        ~Closing();

      private:
        friend class SdlAudioDevice;
        std::thread thread_;
    };

    SdlAudioDevice();
    // Closes the device and SDL's audio subsystem, waiting for both (or leaves a device still
    // opening, see below).
    ~SdlAudioDevice() override;

    // Opens the default output device now; false with the reason when there is none.
    bool Open(std::string* error);
    // Opens it on a worker thread. No other SDL subsystem may be started or shut down until the
    // opening is done (SDL's start-up is not safe across threads; see OpenersRunning).
    void OpenInBackground();
    // Stops the sound now and closes the device on a worker thread, joined by the returned
    // Closing. A device still opening is left to the process's end: it closes itself if it
    // opens after all.
    Closing CloseInBackground();
    // Background openings still running in the process: while there are some, SDL's other
    // subsystems are left up at the end too.
    static int OpenersRunning();

    // Whether opening has finished, well or not (true at once when opened in the foreground).
    bool openingDone() const;
    // Whether the device is open (false while opening in the background or after a failure).
    bool open() const;
    int sampleRate() const;

    void Submit(const std::vector<AudioVoice>& voices) override;
    // Logs the warning once, as soon as the background opening has failed; the runner calls it
    // every frame so the warning shows even while nothing sounds.
    void ReportFailure();

  private:
    // What the game's thread, the opener and SDL's audio thread share; it lives as long as the
    // longest of them needs it.
    struct Shared;
    static void Callback(void* shared, uint8_t* stream, int bytes);

    std::shared_ptr<Shared> shared_;
    std::thread opener_;
    bool left_ = false;  // the opener was left to finish on its own
    bool reported_ = false;
};

}  // namespace engine
