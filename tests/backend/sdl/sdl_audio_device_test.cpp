#include "backend/sdl/sdl_audio_device.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/audio_voice.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Chooses SDL's audio driver for one test, and puts the previous choice back.
struct AudioDriver {
    std::string previous;
    bool had = false;
    explicit AudioDriver(const char* name) {
        if (const char* p = std::getenv("SDL_AUDIODRIVER")) previous = p, had = true;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (had)
            setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
};

AudioVoice ConstantVoice(float value, float pan) {
    AudioVoice v;
    v.id = 1;
    v.samples = std::make_shared<const std::vector<float>>(std::vector<float>(480, value));
    v.sampleRate = 48000;
    v.pan = pan;
    v.loop = true;
    return v;
}

TEST(SdlAudioDevice, MixesSubmittedVoicesIntoTheStream) {
    // SDL's disk driver writes what the device plays to a file: float stereo, as opened.
    fs::path file = fs::temp_directory_path() / ("tandem-audio-" + std::to_string(getpid()));
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    AudioDriver driver("disk");
    {
        SdlAudioDevice device;
        std::string error;
        ASSERT_TRUE(device.Open(&error)) << error;
        device.Submit({ConstantVoice(0.5f, -1)});  // on the left only
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    float s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    fs::remove(file);
    ASSERT_GT(samples.size(), 2 * size_t(SdlAudioDevice::kBufferFrames));
    size_t left = 0, right = 0;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        left += std::abs(samples[i] - 0.5f) < 1e-6f;
        right += samples[i + 1] != 0;
    }
    EXPECT_GT(left, samples.size() / 4);  // most of the stream, once the voice arrived
    EXPECT_EQ(right, 0u);
}

// The end of a run: the device closes on its own thread while the device object is already
// gone (SDL's mixing thread may still call back into the voices until the close is done).
TEST(SdlAudioDevice, ClosesInTheBackgroundAfterTheDeviceHasGone) {
    fs::path file = fs::temp_directory_path() / ("tandem-closing-" + std::to_string(getpid()));
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    AudioDriver driver("disk");
    SdlAudioDevice::Closing closing;
    {
        auto device = std::make_unique<SdlAudioDevice>();
        device->OpenInBackground();
        for (int i = 0; i < 400 && !device->openingDone(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(device->open());
        device->Submit({ConstantVoice(0.25f, 0)});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        closing = device->CloseInBackground();
        EXPECT_FALSE(device->open());
        device->Submit({ConstantVoice(0.5f, 0)});  // after the close began: never heard
    }
    closing = SdlAudioDevice::Closing();  // waits for the close
    EXPECT_EQ(SdlAudioDevice::OpenersRunning(), 0);
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO));  // left to the process's end
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    float s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    fs::remove(file);
    size_t played = 0, late = 0;
    for (float v : samples) {
        played += std::abs(v - 0.25f) < 1e-6f;
        late += std::abs(v) > 0.3f;
    }
    EXPECT_GT(played, 0u);
    EXPECT_EQ(late, 0u);
}

// A run that ends while the device may still be opening does not wait for it: whichever comes
// first, the opener finishes on its own and closes what it opened.
TEST(SdlAudioDevice, ARunEndingDuringTheOpeningLeavesTheOpenerToFinish) {
    fs::path file = fs::temp_directory_path() / ("tandem-abandon-" + std::to_string(getpid()));
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    AudioDriver driver("disk");
    // One opening at a time, as in a run: SDL's audio start-up is not safe across threads.
    for (int i = 0; i < 5; ++i) {
        {
            SdlAudioDevice::Closing closing;
            SdlAudioDevice device;
            device.OpenInBackground();
            closing = device.CloseInBackground();
            EXPECT_FALSE(device.open());
        }
        for (int t = 0; t < 400 && SdlAudioDevice::OpenersRunning() > 0; ++t)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(SdlAudioDevice::OpenersRunning(), 0);
    }
    while (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    fs::remove(file);
}

TEST(SdlAudioDevice, WithoutADeviceItWarnsOnceAndRunsSilent) {
    AudioDriver driver("no-such-driver");
    LogCapture log;
    SdlAudioDevice device;
    device.OpenInBackground();
    for (int i = 0; i < 200 && log.entries().empty(); ++i) {
        device.Submit({ConstantVoice(0.5f, 0)});
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    device.ReportFailure();
    device.Submit({});
    EXPECT_FALSE(device.open());
    auto warnings = log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("no audio device (")) << warnings[0];
    EXPECT_TRUE(warnings[0].ends_with("): running silent")) << warnings[0];
}

}  // namespace
}  // namespace engine
