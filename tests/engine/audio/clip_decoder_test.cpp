/*
 * Builds small sound files in memory, decodes them through the one helper that calls DecodeSound,
 * and compares the result with hand-worked values. Good input must give the right channel count,
 * rate and interleaved float samples. Bad input must return false with a telling message and an
 * untouched output. The WAV bytes come from a builder whose fields can be set to values a decoder
 * has to refuse, or whose result can be cut short. The last test reads real files from the source
 * tree instead, so it needs TANDEM_SOURCE_DIR to point there.
 */
#include "engine/audio/clip_decoder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace {

// Appends the low `bytes` bytes of v, lowest first, as WAV fields and samples are stored: 1000 in
// two bytes becomes 0xE8, 0x03. `bytes` must not exceed 4, since shifting a 32-bit value by 32 or
// more is undefined.
void Put(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}

// A WAV file: `format` 1 (integer), 3 (float) or 0xFFFE (extensible, holding `sub`), samples
// given as raw little-endian bytes.
std::string Wav(int format, int channels, int rate, int bits, const std::string& data,
                int sub = 1) {
    bool extensible = format == 0xFFFE;
    std::string fmt;
    Put(fmt, format, 2);
    Put(fmt, channels, 2);
    Put(fmt, rate, 4);
    Put(fmt, rate * channels * bits / 8, 4);
    Put(fmt, channels * bits / 8, 2);
    Put(fmt, bits, 2);
    // The extension makes the format chunk 40 bytes long instead of 16. 22 counts the bytes after
    // that field: 2 for the valid bits, 4 for the channel mask and 16 for the sub-format, whose
    // first two bytes hold `sub`.
    if (extensible) {
        Put(fmt, 22, 2);
        Put(fmt, bits, 2);
        Put(fmt, 0, 4);
        Put(fmt, sub, 2);
        fmt += std::string(14, '\0');
    }
    std::string s = "RIFF";
    Put(s, uint32_t(4 + 8 + fmt.size() + 8 + data.size()), 4);
    s += "WAVE";
    s += "LIST";  // a chunk the decoder skips, of odd length with its pad byte
    Put(s, 3, 4);
    // The NUL is added as a char because a literal "abc\0" would end at it. The length written
    // above stays 3: a pad byte is not counted in its chunk's size.
    s += std::string("abc") + '\0';
    s += "fmt ";
    Put(s, uint32_t(fmt.size()), 4);
    s += fmt;
    s += "data";
    Put(s, uint32_t(data.size()), 4);
    return s + data;
}

bool Decode(const std::string& bytes, DecodedSound& out, std::string& why) {
    return DecodeSound(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out,
                       why);
}

TEST(ClipDecoder, DecodesWavToFloatSamples) {
    // Signed 16-bit samples are divided by 32768, so 16384 gives 0.5 and -32768 gives exactly -1,
    // while the largest value stays just under 1.
    std::string pcm16;
    for (int16_t v : {int16_t(0), int16_t(16384), int16_t(-32768), int16_t(32767)})
        Put(pcm16, uint16_t(v), 2);
    std::string pcm8;  // unsigned, 128 is silence; two channels
    for (uint8_t v : {uint8_t(128), uint8_t(255), uint8_t(0), uint8_t(192)})
        pcm8.push_back(char(v));
    // Three low bytes of the two's complement value are enough: -8388608 is 0xFF800000, stored as
    // 00 00 80, and divided by 8388608 it gives -1.
    std::string pcm24;
    for (int32_t v : {0, 4194304, -8388608}) Put(pcm24, uint32_t(v), 3);
    std::string f32;
    for (float v : {0.25f, -0.5f}) {
        // Put takes an integer, so the float's bit pattern is copied over; a plain conversion
        // would turn 0.25 into 0.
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
    // Expected samples are counted per value, not per frame: the stereo 8-bit case holds two
    // frames and four samples. Its 255 decodes to 127 / 128 = 0.992, hence the wider tolerance.
    // The cut case keeps 5 of its 8 data bytes, which is two whole 16-bit frames and a stray byte
    // that is dropped.
    const Case cases[] = {
        {"mono 16-bit",
         Wav(1, 1, 8000, 16, pcm16),
         1,
         8000,
         {0, 0.5f, -1, 32767 / 32768.0f},
         1e-6f},
        {"stereo 8-bit", Wav(1, 2, 22050, 8, pcm8), 2, 22050, {0, 0.99f, -1, 0.5f}, 0.01f},
        {"24-bit", Wav(1, 1, 48000, 24, pcm24), 1, 48000, {0, 0.5f, -1}, 1e-6f},
        {"float", Wav(3, 1, 44100, 32, f32), 1, 44100, {0.25f, -0.5f}, 1e-6f},
        {"extensible float", Wav(0xFFFE, 2, 44100, 32, f32, 3), 2, 44100, {0.25f, -0.5f}, 1e-6f},
        // A data chunk claiming more than the file holds gives the whole frames that are there.
        {"cut data",
         Wav(1, 1, 8000, 16, pcm16).substr(0, Wav(1, 1, 8000, 16, pcm16).size() - 3),
         1,
         8000,
         {0, 0.5f},
         1e-6f},
    };
    for (const Case& c : cases) {
        DecodedSound sound;
        std::string why;
        ASSERT_TRUE(Decode(c.bytes, sound, why)) << c.name << ": " << why;
        EXPECT_EQ(sound.channels, c.channels) << c.name;
        EXPECT_EQ(sound.sampleRate, c.rate) << c.name;
        // Stops here on a wrong count, as the loop below would otherwise index past the end of the
        // decoded samples.
        ASSERT_EQ(sound.samples.size(), c.samples.size()) << c.name;
        for (size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(sound.samples[i], c.samples[i], c.tolerance) << c.name << " at " << i;
    }
}

TEST(ClipDecoder, BadBytesAreRefusedWithTheProblemAndLeaveTheOutputAlone) {
    std::string one;
    Put(one, 1000, 2);
    std::string noData = Wav(1, 1, 8000, 16, "");
    // With no samples the file ends in the data chunk's 8-byte header, so cutting 8 bytes removes
    // that chunk entirely.
    noData = noData.substr(0, noData.size() - 8);
    std::string dataFirst = "RIFF";
    Put(dataFirst, 16, 4);
    dataFirst += "WAVEdata";
    Put(dataFirst, 2, 4);
    dataFirst += one;
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // The 30 bytes of the cut header end inside the format chunk's size field: 12 for the RIFF
    // header, 12 for the skipped chunk, 4 for the name and 2 of the size.
    const Case cases[] = {
        {"text", "hello, not a sound", "neither a WAV nor an Ogg Vorbis file"},
        {"empty", "", "neither a WAV nor an Ogg Vorbis file"},
        {"broken ogg", "OggS and then nothing useful", "not a readable Ogg Vorbis stream"},
        {"riff, not wave", "RIFF\x04\0\0\0AVI ", "not WAVE audio"},
        {"cut header", Wav(1, 1, 8000, 16, one).substr(0, 30), "format chunk"},
        {"no data chunk", noData, "no data chunk"},
        {"data before format", dataFirst, "data comes before its format"},
        {"12-bit", Wav(1, 1, 8000, 12, one), "unsupported WAV encoding"},
        {"no channels", Wav(1, 0, 8000, 16, one), "no channels"},
        {"no rate", Wav(1, 1, 0, 16, one), "no sample rate"},
    };
    for (const Case& c : cases) {
        DecodedSound sound;
        // A marker that none of the inputs declares, so finding it afterwards shows that the
        // failed decode wrote no channel count.
        sound.channels = 7;
        std::string why;
        EXPECT_FALSE(Decode(c.bytes, sound, why)) << c.name;
        EXPECT_NE(why.find(c.problem), std::string::npos) << c.name << ": " << why;
        EXPECT_EQ(sound.channels, 7) << c.name;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The shipped sounds all decode, through the header checks and the bounded decoder; damaged
// streams the fuzzer found (a comment count past its header) are refused rather than crashing.
TEST(ClipDecoder, ShippedSoundsDecodeAndDamagedStreamsAreRefused) {
    namespace fs = std::filesystem;
    // Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that
    // can't be opened gives an empty string.
    auto bytesOf = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    int decoded = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(std::string(TANDEM_SOURCE_DIR) + "/content/audio")) {
        if (entry.path().extension() != ".ogg" && entry.path().extension() != ".wav") continue;
        DecodedSound sound;
        std::string why;
        EXPECT_TRUE(Decode(bytesOf(entry.path()), sound, why)) << entry.path() << ": " << why;
        EXPECT_GT(sound.samples.size(), 0u) << entry.path();
        ++decoded;
    }
    // Without this the test would pass on a folder that holds no sounds at all.
    EXPECT_GT(decoded, 0);
    DecodedSound sound;
    std::string why;
    std::string damaged =
        bytesOf(std::string(TANDEM_SOURCE_DIR) +
                "/tests/fuzz/corpus/sound_clip/crash_comment_count_past_its_header.ogg");
    EXPECT_FALSE(Decode(damaged, sound, why));
    // The whole message is compared because a missing file would also fail to decode, but as empty
    // input with a different message.
    EXPECT_EQ(why, "not a readable Ogg Vorbis stream");
}

}  // namespace
}  // namespace engine
