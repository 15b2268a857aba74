/*
 * Checks what an audio source hands to the output device, using a recording device in place of
 * real sound. A source has one main voice, started by Play, and any number of one-shots layered
 * over it; once per frame the audible voices are submitted with their position, volume and pan.
 * The frame in which a voice starts is heard from position 0 and later frames advance it, so after
 * n frames the time is n - 1 steps. Clips may be filled late by a loader, and the audio system can
 * hold that work back.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

// Keeps every frame's submission, as a backend's mixer would receive it.
struct RecordingDevice : AudioDevice {
    std::vector<std::vector<AudioVoice>> frames;
    // The voices are copied, so earlier frames stay available after the caller reuses its vector.
    void Submit(const std::vector<AudioVoice>& voices) override { frames.push_back(voices); }
};

// A power of two is exact in binary, so sums of steps carry no rounding error.
constexpr float kStep = 1.0f / 64.0f;
constexpr int kRate = 1000;

struct AudioTest : ::testing::Test {
    Engine engine;
    HeadlessRunner runner{engine, kStep};
    // The engine takes ownership of the device; the reference is kept for reading what was
    // submitted.
    RecordingDevice& device = engine.Install<AudioDevice>(std::make_unique<RecordingDevice>());
    AudioSource& source = engine.CreateObject("speaker").AddComponent<AudioSource>();

    // A silent mono clip of `seconds`.
    AudioClip& Clip(const char* name, double seconds) {
        // Rounds instead of truncating, so a product that falls just below a whole number does not
        // lose a frame. With one channel, frames and samples are the same count.
        auto frames = static_cast<size_t>(std::lround(seconds * kRate));
        return engine.assets().Create<AudioClip>(name, std::vector<float>(frames), 1, kRate);
    }
    // Needs at least one frame to have run. Fetch it again after advancing, since a growing vector
    // may move its elements and leave an old reference dangling.
    const std::vector<AudioVoice>& LastVoices() const { return device.frames.back(); }
};

TEST_F(AudioTest, OneShotLayersOverAPlayingSourceWithoutStoppingIt) {
    source.clip = &Clip("music", 1.0);
    source.loop = true;
    source.Play();
    runner.AdvanceFrames(8);
    source.PlayOneShot(&Clip("click", 0.25), 0.5f);
    // The ninth frame since Play, which puts the main voice at eight steps. The one-shot lasts 16
    // frames, so it is gone after the 32 frames that follow below.
    runner.AdvanceFrames(1);
    ASSERT_EQ(LastVoices().size(), 2u);
    EXPECT_EQ(LastVoices()[0].clip, source.clip.get());
    EXPECT_EQ(LastVoices()[1].volume, 0.5f);
    EXPECT_FALSE(LastVoices()[1].loop);
    EXPECT_NEAR(source.time(), 8 * kStep, 1e-6);  // the main voice went on from where it was
    runner.AdvanceSeconds(0.5f);                  // the one-shot has run out
    ASSERT_EQ(LastVoices().size(), 1u);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(LastVoices()[0].clip, source.clip.get());
}

TEST_F(AudioTest, ADeferredClipIsFilledOnceWhenFirstPlayed) {
    int loads = 0;
    AudioClip& music = engine.assets().Create<AudioClip>("deferred");
    music.SetLoader([&](AudioClip& c) {
        ++loads;
        c.SetData(std::vector<float>(500), 1, kRate);
    });
    AudioClip& click = engine.assets().Create<AudioClip>("deferred click");
    click.SetLoader([&](AudioClip& c) {
        ++loads;
        c.SetData(std::vector<float>(100), 1, kRate);
    });
    EXPECT_EQ(music.frames(), 0);
    source.clip = &music;
    source.Play();
    source.PlayOneShot(&click);
    // Restarts the main voice without loading again and without ending the one-shot: two voices
    // are still submitted, with the main one listed first although it started later.
    source.Play();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(music.prepared() && click.prepared());
    runner.AdvanceFrames(1);
    ASSERT_EQ(LastVoices().size(), 2u);
    EXPECT_EQ(LastVoices()[0].samples->size(), 500u);
}

TEST_F(AudioTest, HeldDecodingWaitsSilentlyAtTheStartThenPlaysFromTheBeginning) {
    int loads = 0;
    AudioClip& music = engine.assets().Create<AudioClip>("held music");
    music.SetLoader([&](AudioClip& c) {
        ++loads;
        c.SetData(std::vector<float>(500), 1, kRate);
    });
    AudioClip& ready = Clip("ready click", 1.0);
    auto& audio = engine.Get<AudioSystem>();
    // While this is on, a clip that still has to be decoded counts as playing but is neither
    // submitted nor advanced.
    audio.HoldDecoding(true);
    source.clip = &music;
    source.loop = true;
    source.Play();
    source.PlayOneShot(&ready);  // already decoded: sounds at once
    source.Play();               // started twice, decoded once
    runner.AdvanceFrames(3);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(LastVoices().size(), 1u);
    EXPECT_EQ(LastVoices()[0].clip, &ready);
    EXPECT_EQ(source.time(), 0);

    audio.HoldDecoding(false);
    // Releasing the hold decodes the waiting clip at once, before another frame runs.
    EXPECT_EQ(loads, 1);
    runner.AdvanceFrames(1);
    ASSERT_EQ(LastVoices().size(), 2u);
    EXPECT_EQ(LastVoices()[0].clip, &music);
    EXPECT_EQ(LastVoices()[0].position, 0);  // heard from its start
    EXPECT_EQ(LastVoices()[0].samples->size(), 500u);
    runner.AdvanceFrames(2);
    EXPECT_NEAR(source.time(), 2 * kStep, 1e-6);
    audio.HoldDecoding(true);  // holding again leaves decoded clips as they are
    source.Play();
    runner.AdvanceFrames(1);
    EXPECT_EQ(LastVoices()[0].clip, &music);
}

TEST_F(AudioTest, PauseHoldsThePositionAndIsNotPlaying) {
    source.clip = &Clip("music", 2.0);
    source.Play();
    // Seventeen frames put the position at 16 steps. The ten paused frames add nothing, so one
    // more after UnPause gives 17.
    runner.AdvanceFrames(17);
    source.Pause();
    runner.AdvanceFrames(10);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(LastVoices().empty());  // a paused voice is not sounded
    EXPECT_NEAR(source.time(), 16 * kStep, 1e-6);
    source.UnPause();
    runner.AdvanceFrames(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 17 * kStep, 1e-6);
    source.Pause();
    source.Play();  // restarts from the beginning, unpaused
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioTest, NonLoopingClipEndsWithinAFrameOfItsLengthOverPitch) {
    struct Case {
        double length;
        float pitch;
    };
    // The cases expect 1, 0.5, 0.6 and 0 seconds. The third does not fall on a frame boundary: 0.6
    // seconds is 38.4 steps, so the voice ends at step 39, about 0.609 seconds.
    for (Case c : {Case{1.0, 1.0f}, Case{1.0, 2.0f}, Case{0.3, 0.5f}, Case{0.0, 1.0f}}) {
        AudioSource& s = engine.CreateObject("one").AddComponent<AudioSource>();
        // The number of recorded frames grows from case to case, which gives the clips different
        // names.
        s.clip = &Clip(("clip" + std::to_string(device.frames.size())).c_str(), c.length);
        s.SetPitch(c.pitch);
        s.Play();
        double start = engine.time().unscaledTime();
        // The limit of 1000 frames keeps a voice that never ends from hanging the test.
        ASSERT_TRUE(runner.AdvanceUntil([&] { return !s.isPlaying(); }, 1000));
        // The frame of Play is heard from the start; each later frame advances it.
        double heard = engine.time().unscaledTime() - start - kStep;
        double expected = c.length / c.pitch;
        // For the empty clip the expected time is 0, which still demands that the frame of Play
        // passes before the source stops playing.
        EXPECT_GE(heard, expected - 1e-9) << c.length << " at pitch " << c.pitch;
        EXPECT_LT(heard, expected + kStep) << c.length << " at pitch " << c.pitch;
        EXPECT_EQ(s.time(), 0);
        s.gameObject().Destroy();
    }
}

TEST_F(AudioTest, LoopingClipWrapsAndKeepsPlaying) {
    source.clip = &Clip("loop", 0.5);
    source.loop = true;
    source.Play();
    // The first frame stays at 0 and the other 200 cover 3.125 seconds. Six rounds of 0.5 take up
    // 3 of these and leave 0.125, which is eight steps.
    runner.AdvanceFrames(1 + 64 * 3 + 8);  // three seconds and eight frames after the first
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 8 * kStep, 1e-6);
    EXPECT_TRUE(LastVoices().at(0).loop);
}

TEST_F(AudioTest, PanIsClampedAndVolumeCombinesMuteAndGroup) {
    for (auto [given, kept] :
         {std::pair{-3.0f, -1.0f}, {5.0f, 1.0f}, {0.25f, 0.25f}, {NAN, 0.0f}}) {
        source.SetPanStereo(given);
        EXPECT_EQ(source.panStereo(), kept) << given;
    }
    source.SetVolume(1.5f);
    EXPECT_EQ(source.volume(), 1.0f);

    auto& group = engine.assets().Create<AudioMixerGroup>("sfx");
    group.volume = 0.5f;
    source.outputAudioMixerGroup = &group;
    source.SetVolume(0.8f);
    source.SetPanStereo(-2);
    source.clip = &Clip("tone", 1.0);
    source.Play();
    runner.AdvanceFrames(1);
    ASSERT_EQ(LastVoices().size(), 1u);
    // The source's 0.8 times the group's 0.5. The device receives the product and needs to know
    // nothing about groups.
    EXPECT_FLOAT_EQ(LastVoices()[0].volume, 0.4f);
    EXPECT_EQ(LastVoices()[0].pan, -1.0f);
    source.mute = true;
    runner.AdvanceFrames(1);
    // Muting submits the voice at zero volume instead of leaving it out, which keeps its position
    // moving.
    EXPECT_EQ(LastVoices()[0].volume, 0.0f);
    EXPECT_TRUE(source.isPlaying());  // muted voices go on
}

TEST_F(AudioTest, StopEndsOneShotsAndDisablingStopsEverything) {
    source.clip = &Clip("music", 1.0);
    source.Play();
    source.PlayOneShot(&Clip("hit", 1.0));
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    // Using the same clip for both voices shows that they are separate: disabling has to end the
    // one-shot as well as the main voice.
    source.PlayOneShot(source.clip.get());
    source.gameObject().SetActive(false);
    // The device sees changes just when a frame submits, so one has to run before the voices are
    // checked.
    runner.AdvanceFrames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(LastVoices().empty());

    LogCapture log;
    // Refused with a message and not remembered for the time when the source is enabled again.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"AudioSource on 'speaker' is disabled: Play ignored"}));
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndANewClipStopsTheOldVoice) {
    AudioSource* s = nullptr;
    {
        Engine::ConstructionScope scope(engine);
        s = &engine.CreateObject("auto").AddComponent<AudioSource>();
        // Assigned while the scope is open, so the clip is in place when closing the scope enables
        // the source and starts it.
        s->clip = &Clip("theme", 1.0);
    }
    EXPECT_TRUE(s->isPlaying());
    runner.AdvanceFrames(4);
    uint64_t first = LastVoices().at(0).id;
    s->clip = &Clip("other", 1.0);
    // Replacing the clip ends playback immediately, with no frame in between, and the new clip
    // stays silent until Play is called.
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    runner.AdvanceFrames(1);
    ASSERT_EQ(LastVoices().size(), 1u);
    EXPECT_NE(LastVoices()[0].id, first);  // a restart is a new voice for the device
    EXPECT_EQ(LastVoices()[0].position, 0);
}

TEST(AudioClipData, RejectsDataThatIsNoClip) {
    // Three samples cannot be split evenly over two channels. The next two lines cover a channel
    // count and a sample rate of zero.
    EXPECT_THROW(AudioClip({0, 0, 0}, 2, 44100), std::invalid_argument);
    EXPECT_THROW(AudioClip({}, 0, 44100), std::invalid_argument);
    EXPECT_THROW(AudioClip({}, 1, 0), std::invalid_argument);
    // 88200 samples over two channels are 44100 frames, which at 22050 per second last two
    // seconds.
    AudioClip stereo(std::vector<float>(88200), 2, 22050);
    EXPECT_EQ(stereo.frames(), 44100);
    EXPECT_DOUBLE_EQ(stereo.length(), 2.0);
}

TEST(AudioWithoutDevice, RunsSilentWithTheSameTiming) {
    Engine engine;
    // Half a second, or 32 steps. The first frame does not advance the voice, so it is at step 31
    // after 32 frames and ends on the next one.
    auto& clip = engine.assets().Create<AudioClip>("c", std::vector<float>(kRate / 2), 1, kRate);
    auto& s = engine.CreateObject("s").AddComponent<AudioSource>();
    s.clip = &clip;
    s.Play();
    HeadlessRunner runner(engine, kStep);
    runner.AdvanceFrames(32);
    EXPECT_TRUE(s.isPlaying());
    runner.AdvanceFrames(1);
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace engine
