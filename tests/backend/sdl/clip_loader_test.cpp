/*
 * Builds small sound files byte by byte in a temporary folder and checks what the loader makes of
 * them: the decoded float samples, the wording of its errors, and whether a clip survives a failed
 * load. Sample values go through Put into a raw byte string, Wav sets a 44-byte header before it,
 * and Write stores the result and hands back the path to load. Each test makes its own folder, so
 * none relies on files another left.
 */
#include "backend/sdl/clip_loader.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test's files go into a folder of its own.
struct TempDir : testing_support::TempDir {
    TempDir() : testing_support::TempDir("tandem-clip") {}
};

// Appends the low `bytes` bytes of v, least significant first, as WAV files store numbers: 8000 in
// 4 bytes becomes 40 1F 00 00 in hex. `bytes` may be 4 at most, since the shift must stay below
// the 32 bits of v.
void Put(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}

// A PCM WAV file: `format` 1 (integer) or 3 (float), samples given as raw little-endian bytes.
std::string Wav(int format, int channels, int rate, int bits, const std::string& data) {
    std::string s = "RIFF";
    // The RIFF size leaves out the 8 bytes before WAVE. It counts 4 for WAVE, 24 for the fmt chunk
    // and 8 for the data header, hence 36, plus the samples.
    Put(s, uint32_t(36 + data.size()), 4);
    s += "WAVEfmt ";
    Put(s, 16, 4);
    Put(s, format, 2);
    Put(s, channels, 2);
    Put(s, rate, 4);
    // Bytes per second, then bytes per frame: 8-bit stereo at 22050 Hz gives 44100 and 2.
    Put(s, rate * channels * bits / 8, 4);
    Put(s, channels * bits / 8, 2);
    Put(s, bits, 2);
    s += "data";
    Put(s, uint32_t(data.size()), 4);
    return s + data;
}

fs::path Write(const fs::path& dir, const std::string& name, const std::string& bytes) {
    fs::path file = dir / name;
    // The stream is a temporary, so the file is flushed and closed before its path is returned to
    // be read.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

TEST(ClipLoader, DecodesWavFilesToFloatSamples) {
    TempDir dir;
    std::string pcm16;
    for (int16_t v : {int16_t(0), int16_t(16384), int16_t(-32768), int16_t(32767)})
        Put(pcm16, uint16_t(v), 2);
    std::string pcm8;  // unsigned, 128 is silence; two channels
    for (uint8_t v : {uint8_t(128), uint8_t(255), uint8_t(0), uint8_t(192)})
        pcm8.push_back(char(v));
    std::string f32;
    for (float v : {0.25f, -0.5f}) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Put(f32, bits, 4);
    }
    struct Case {
        const char* name;
        std::string bytes;
        int channels, rate;
        std::vector<float> samples;
        float tolerance;
    };
    // Integer samples are scaled to -1..1: 16384 / 32768 is 0.5, and the 8-bit 255 becomes (255 -
    // 128) / 128, about 0.992, within the wider tolerance of that case.
    const Case cases[] = {
        {"mono16.wav", Wav(1, 1, 8000, 16, pcm16), 1, 8000, {0, 0.5f, -1, 32767 / 32768.0f}, 1e-6f},
        {"stereo8.wav", Wav(1, 2, 22050, 8, pcm8), 2, 22050, {0, 0.99f, -1, 0.5f}, 0.01f},
        {"float.wav", Wav(3, 1, 44100, 32, f32), 1, 44100, {0.25f, -0.5f}, 1e-6f},
    };
    for (const Case& c : cases) {
        DecodedSound sound;
        std::string error;
        ASSERT_TRUE(DecodeSoundFile(Write(dir.path, c.name, c.bytes).string(), sound, &error))
            << c.name << ": " << error;
        EXPECT_EQ(sound.channels, c.channels) << c.name;
        EXPECT_EQ(sound.sampleRate, c.rate) << c.name;
        ASSERT_EQ(sound.samples.size(), c.samples.size()) << c.name;
        for (size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(sound.samples[i], c.samples[i], c.tolerance) << c.name << " at " << i;
    }
}

TEST(ClipLoader, BadFilesAreErrorsNamingTheFile) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // Cutting at 20 bytes ends cut.wav right after the fmt chunk's length, before the fields it
    // announces.
    const Case cases[] = {
        {"text.wav", "hello, not a sound", "neither a WAV nor an Ogg Vorbis file"},
        {"broken.ogg", "OggS and then nothing useful", "not a readable Ogg Vorbis stream"},
        {"cut.wav", Wav(1, 1, 8000, 16, "").substr(0, 20), ""},
        {"empty.wav", "", "neither a WAV nor an Ogg Vorbis file"},
    };
    for (const Case& c : cases) {
        fs::path file = Write(dir.path, c.name, c.bytes);
        DecodedSound sound;
        std::string error;
        EXPECT_FALSE(DecodeSoundFile(file.string(), sound, &error)) << c.name;
        EXPECT_NE(error.find("cannot load sound " + file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    std::string error;
    DecodedSound sound;
    EXPECT_FALSE(DecodeSoundFile((dir.path / "absent.ogg").string(), sound, &error));
    EXPECT_NE(error.find("absent.ogg: cannot read the file"), std::string::npos) << error;
}

TEST(ClipLoader, FillsAClipOrLeavesItAsItWas) {
    TempDir dir;
    std::string pcm;
    // Six samples in two channels make three frames.
    for (int i = 0; i < 6; ++i) Put(pcm, uint16_t(int16_t(i * 1000)), 2);
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(
        LoadAudioClip(Write(dir.path, "a.wav", Wav(1, 2, 16000, 16, pcm)).string(), clip, &error))
        << error;
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.sampleRate(), 16000);
    EXPECT_EQ(clip.frames(), 3);

    EXPECT_FALSE(LoadAudioClip(Write(dir.path, "b.wav", "junk").string(), clip, &error));
    EXPECT_EQ(clip.frames(), 3);
    EXPECT_EQ(clip.channels(), 2);
}

}  // namespace
}  // namespace engine
