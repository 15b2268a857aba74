#include "backend/shared/mixer.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_voice.hpp"
#include "engine/audio/clip_decoder.hpp"
#include "engine/audio/sound_stream.hpp"

namespace engine {
namespace {

MixerVoice Voice(std::vector<float> samples, int channels = 1, int rate = 100) {
    MixerVoice v;
    v.samples = std::make_shared<const std::vector<float>>(std::move(samples));
    v.channels = channels;
    v.sampleRate = rate;
    return v;
}

// Mixes `frames` stereo frames at `rate` and returns them as left, right, left, right ...
std::vector<float> Mix(std::vector<MixerVoice>& voices, size_t frames, int rate = 100) {
    std::vector<float> out(frames * 2, 99.0f);  // garbage: the mixer must overwrite it
    MixVoices(voices, out.data(), frames, rate);
    return out;
}

std::vector<float> Left(const std::vector<float>& stereo) {
    std::vector<float> l;
    for (size_t i = 0; i < stereo.size(); i += 2) l.push_back(stereo[i]);
    return l;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "at " << i;
}

TEST(Mixer, VolumeAndPanBalanceAMonoVoice) {
    struct Case {
        float pan, left, right;
    };
    // Centre keeps both sides at the voice's level; towards one side the other fades out.
    const Case cases[] = {{0, 0.25f, 0.25f},     {-1, 0.25f, 0},         {1, 0, 0.25f},
                          {0.5f, 0.125f, 0.25f}, {-0.5f, 0.25f, 0.125f}, {-3, 0.25f, 0}};
    for (const Case& c : cases) {
        std::vector<MixerVoice> voices{Voice({0.5f, 0.5f, 0.5f, 0.5f})};
        voices[0].volume = 0.5f;
        voices[0].pan = c.pan;
        auto out = Mix(voices, 2);
        EXPECT_NEAR(out[0], c.left, 1e-6f) << "pan " << c.pan;
        EXPECT_NEAR(out[1], c.right, 1e-6f) << "pan " << c.pan;
    }
}

TEST(Mixer, StereoVoiceKeepsItsChannelsAndPansByBalance) {
    std::vector<MixerVoice> voices{Voice({0.2f, -0.4f, 0.2f, -0.4f}, 2)};
    ExpectNear(Mix(voices, 2), {0.2f, -0.4f, 0.2f, -0.4f});
    voices[0].cursor = 0;
    voices[0].pan = -0.5f;
    ExpectNear(Mix(voices, 1), {0.2f, -0.2f});
}

TEST(Mixer, PitchResamplesByLinearInterpolation) {
    std::vector<float> ramp{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    {
        std::vector<MixerVoice> voices{Voice(ramp)};
        voices[0].pitch = 2;  // every second frame
        ExpectNear(Left(Mix(voices, 4)), {0, 0.2f, 0.4f, 0.6f});
        EXPECT_DOUBLE_EQ(voices[0].cursor, 8);
    }
    {
        std::vector<MixerVoice> voices{Voice(ramp)};
        voices[0].pitch = 0.5f;  // half-way points interpolated
        ExpectNear(Left(Mix(voices, 4)), {0, 0.05f, 0.1f, 0.15f});
    }
    {
        // A clip at half the output rate plays at its own speed: two output frames per frame.
        std::vector<MixerVoice> voices{Voice(ramp, 1, 50)};
        ExpectNear(Left(Mix(voices, 4, 100)), {0, 0.05f, 0.1f, 0.15f});
    }
}

TEST(Mixer, LoopingVoiceWrapsAndOtherVoicesEnd) {
    std::vector<MixerVoice> voices{Voice({0.1f, 0.2f, 0.3f}), Voice({0.1f, 0.2f, 0.3f})};
    voices[0].loop = true;
    voices[0].pan = -1;  // looping voice on the left
    voices[1].pan = 1;   // one-shot voice on the right
    auto out = Mix(voices, 7);
    std::vector<float> left, right;
    for (size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]), right.push_back(out[i + 1]);
    // The interpolation of a looping voice reads across the wrap (0.3 -> 0.1); the last frame of
    // a one-shot fades towards silence.
    ExpectNear(left, {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f});
    ExpectNear(right, {0.1f, 0.2f, 0.3f, 0, 0, 0, 0});
    EXPECT_FALSE(voices[0].ended);
    EXPECT_TRUE(voices[1].ended);
    // An ended voice stays silent even if more is asked of it.
    ExpectNear(Mix(voices, 1), {0.2f, 0});
}

TEST(Mixer, VoicesAreSummedAndTheSumIsClipped) {
    std::vector<MixerVoice> voices{Voice({0.3f, 0.8f}), Voice({0.3f, 0.8f}), Voice({-0.3f, -0.9f})};
    voices[2].volume = 2;
    // 0.3 + 0.3 - 0.6 = 0; 0.8 + 0.8 - 1.8 = -0.2.
    ExpectNear(Mix(voices, 2), {0, 0, -0.2f, -0.2f});
    std::vector<MixerVoice> loud{Voice({0.8f}), Voice({0.8f})};
    ExpectNear(Mix(loud, 1), {1, 1});
}

TEST(Mixer, SilentCasesLeaveOutputAtZero) {
    std::vector<MixerVoice> voices{Voice({0.5f, 0.5f}), Voice({}), Voice({0.5f})};
    voices[0].pitch = 0;  // held where it is
    voices[2].volume = 0;
    ExpectNear(Mix(voices, 2), {0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(voices[0].cursor, 0);
    std::vector<MixerVoice> none;
    ExpectNear(Mix(none, 1), {0, 0});
}

TEST(Mixer, SubmittedVoicesKeepTheMixersCursorUntilTheyRestart) {
    auto samples = std::make_shared<const std::vector<float>>(std::vector<float>(100, 0.1f));
    auto submitted = [&](uint64_t id, double position, float volume) {
        AudioVoice v;
        v.id = id;
        v.samples = samples;
        v.sampleRate = 100;
        v.position = position;
        v.volume = volume;
        return v;
    };
    std::vector<MixerVoice> playing;
    UpdateMixerVoices(playing, {submitted(1, 10, 1), submitted(2, 0, 1)});
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_DOUBLE_EQ(playing[0].cursor, 10);
    std::vector<float> out(40);
    MixVoices(playing, out.data(), 20, 100);
    EXPECT_DOUBLE_EQ(playing[0].cursor, 30);

    // Voice 1 goes on from where the mixer is, with its new volume; voice 2 stopped; voice 3
    // is new and starts where the game says.
    UpdateMixerVoices(playing, {submitted(1, 12, 0.5f), submitted(3, 40, 1)});
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0].id, 1u);
    EXPECT_DOUBLE_EQ(playing[0].cursor, 30);
    EXPECT_FLOAT_EQ(playing[0].volume, 0.5f);
    EXPECT_EQ(playing[1].id, 3u);
    EXPECT_DOUBLE_EQ(playing[1].cursor, 40);
}

TEST(Mixer, AStreamedVoicePlaysAsItsDecodedSamplesDoFromAnywhereAndRoundItsLoop) {
    std::ifstream in(std::string(TANDEM_SOURCE_DIR) + "/content/audio/effects/win.ogg",
                     std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    DecodedSound whole;
    std::string why;
    ASSERT_TRUE(
        DecodeSound(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), whole, why))
        << why;
    auto stream = SoundStream::Open(bytes, "win.ogg", why);
    ASSERT_TRUE(stream) << why;
    const int64_t frames = stream->frames();
    for (float pitch : {1.0f, 1.37f, 3.9f}) {
        // Started near its end (a seek), it plays through the join several times over.
        MixerVoice decoded = Voice(whole.samples, whole.channels, whole.sampleRate);
        MixerVoice streamed;
        streamed.stream = stream;
        streamed.channels = stream->channels();
        streamed.sampleRate = stream->sampleRate();
        for (MixerVoice* v : {&decoded, &streamed}) {
            v->loop = true;
            v->pitch = pitch;
            v->cursor = double(frames - 2000) + 0.25;
        }
        std::vector<MixerVoice> a{decoded}, b{streamed};
        for (int block = 0; block < 40; ++block) {
            std::vector<float> expected = Mix(a, 512, 48000), actual = Mix(b, 512, 48000);
            ASSERT_EQ(actual, expected) << "pitch " << pitch << ", block " << block;
        }
        EXPECT_GT(b[0].lap, 0) << "pitch " << pitch;
        EXPECT_DOUBLE_EQ(b[0].cursor, a[0].cursor);
        EXPECT_TRUE(TakeMixerProblems(b).empty());
    }
}

}  // namespace
}  // namespace engine
