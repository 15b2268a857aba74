// A music track starting, on the shipped tracks.
//
// FrameAMusicTrackStarts: wall time of the frame in which a source starts a track that has not
// played yet (its first level of a world), and of the frame after it. Arg 0 is the desktop's
// game thread (the device mixes on its own thread, so the frame only submits the voice); arg 1
// mixes each frame's stretch of sound inside the frame, as the browser build does. Goal: the
// frame a track starts costs no more than an ordinary frame does, well under 16.7 ms.
//
// MixOneBufferOfMusic: CPU time the mixer takes for one 512-frame buffer at 48 kHz while a
// track plays (what the desktop's audio thread spends each 10.7 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/shared/mixer.hpp"
#include "content/sound_loader.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace {

const std::string kSounds = std::string(TANDEM_SOURCE_DIR) + "/content/audio/sounds.json";
const char* const kTracks[] = {"menu", "world1", "world2", "world3"};
constexpr int kOutputRate = 48000;

// A device that mixes, in Submit, the frame's stretch of sound into a buffer nobody hears; with
// `mixInFrame` false it only keeps the voices, as the desktop's device does on the game thread.
class FrameMixingDevice : public engine::AudioDevice {
  public:
    FrameMixingDevice(bool mixInFrame, float step) : mixInFrame_(mixInFrame), step_(step) {}
    void Submit(const std::vector<engine::AudioVoice>& voices) override {
        engine::UpdateMixerVoices(voices_, voices);
        if (!mixInFrame_) return;
        auto frames = static_cast<size_t>(step_ * kOutputRate);
        buffer_.resize(frames * 2);
        engine::MixVoices(voices_, buffer_.data(), frames, kOutputRate);
    }

  private:
    bool mixInFrame_;
    float step_;
    std::vector<engine::MixerVoice> voices_;
    std::vector<float> buffer_;
};

// An engine with the shipped sounds loaded (none decoded yet) and one looping source.
struct Player {
    engine::LogCapture quiet;
    engine::Engine e;
    engine::HeadlessRunner runner{e};
    engine::AudioSource* source = nullptr;

    explicit Player(bool mixInFrame) {
        e.Install<engine::AudioDevice>(
            std::make_unique<FrameMixingDevice>(mixInFrame, engine::HeadlessRunner::kDefaultStep));
        tandem::LoadSounds(e.assets(), kSounds);
        source = &e.CreateObject("music").AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = true;
        runner.AdvanceFrames(2);
    }
    engine::AudioClip* Track(int index) {
        return tandem::FindSound(e.assets(), kTracks[index % 4])->clips[0].get();
    }
};

double MillisecondsOf(const auto& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_FrameAMusicTrackStarts(benchmark::State& state) {
    const bool mixInFrame = state.range(0) != 0;
    double worst = 0, total = 0, next = 0;
    int index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Player player(mixInFrame);
        engine::AudioClip* track = player.Track(index++);
        state.ResumeTiming();
        double ms = MillisecondsOf([&] {
            player.source->clip = track;
            player.source->Play();
            player.e.Frame(engine::HeadlessRunner::kDefaultStep);
        });
        state.PauseTiming();
        next += MillisecondsOf([&] { player.e.Frame(engine::HeadlessRunner::kDefaultStep); });
        state.ResumeTiming();
        worst = std::max(worst, ms);
        total += ms;
    }
    auto runs = static_cast<double>(state.iterations());
    state.counters["ms_start_frame"] = total / runs;
    state.counters["ms_start_frame_worst"] = worst;
    state.counters["ms_next_frame"] = next / runs;
}
BENCHMARK(BM_FrameAMusicTrackStarts)->Arg(0)->Arg(1)->Iterations(16)->Unit(benchmark::kMillisecond);

void BM_MixOneBufferOfMusic(benchmark::State& state) {
    Player player(false);
    player.source->clip = player.Track(1);
    player.source->Play();
    player.runner.AdvanceFrames(1);
    std::vector<engine::MixerVoice> voices;
    engine::UpdateMixerVoices(voices, player.e.Get<engine::AudioSystem>().voices());
    std::vector<float> buffer(512 * 2);
    for (auto _ : state) {
        engine::MixVoices(voices, buffer.data(), 512, kOutputRate);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixOneBufferOfMusic)->Unit(benchmark::kMicrosecond);

}  // namespace
