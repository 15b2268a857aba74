/*
 * Checks the sound list loader and the clips behind it, from the shipped music and effects to
 * damaged files. LoadSounds registers sounds in an Assets object, FindSound looks them up there by
 * name, and Prepare decodes a clip later. Faults therefore show at two moments: a bad list or a
 * missing clip at load, an undecodable clip when it is prepared. A bad list fails the whole load,
 * while a bad clip costs a warning and stays silent.
 */
#include "content/sound_loader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "audio/sound.hpp"
#include "engine/assets.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_stream_reader.hpp"
#include "engine/log.hpp"
#include "support/temp_dir.hpp"

namespace tandem {
namespace {

const std::string kShipped = std::string(TANDEM_SOURCE_DIR) + "/content/audio/sounds.json";

// Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
// statement, so the file is complete before a loader opens it.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A one-frame mono 16-bit WAV file.
std::string TinyWav() {
    // The length is passed because the text holds zero bytes, and without it the string would end
    // at the first one. 46 is a 44-byte header and one 2-byte sample.
    std::string s(
        "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0"
        "data\x02\0\0\0\x00\x40",
        46);
    return s;
}

TEST(SoundLoader, LoadsEveryShippedSoundFromItsOggFile) {
    engine::Assets assets;
    engine::LogCapture log;
    SoundsLoad load = LoadSounds(assets, kShipped);
    ASSERT_TRUE(load.ok) << load.error;
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    const char* music[] = {"menu", "world1", "world2", "world3"};
    const char* effects[] = {"move", "refused",     "goal_on", "goal_off",
                             "win",  "win_perfect", "button",  "page"};
    for (const char* name : music) {
        Sound* s = FindSound(assets, name);
        ASSERT_TRUE(s && s->clips.size() == 1 && s->clips[0]) << name;
        EXPECT_FALSE(s->clips[0]->prepared()) << name << " is decoded only when it plays";
        s->clips[0]->Prepare();
        EXPECT_EQ(s->clips[0]->channels(), 2) << name;
        EXPECT_GE(s->clips[0]->length(), 20) << name;
        EXPECT_LE(s->clips[0]->length(), 40) << name;
        EXPECT_GT(s->volume, 0) << name;
    }
    for (const char* name : effects) {
        Sound* s = FindSound(assets, name);
        ASSERT_TRUE(s && s->clips.size() == 1 && s->clips[0]) << name;
        s->clips[0]->Prepare();
        double longest = std::string(name).starts_with("win") ? 2.0 : 0.6;
        EXPECT_LT(s->clips[0]->length(), longest) << name;
        EXPECT_GT(s->clips[0]->length(), 0.05) << name;
    }
    // Four music tracks and eight effects: a sound added to the shipped list has to be added to an
    // array above and counted here.
    EXPECT_EQ(load.sounds.size(), 12u);
    // Asked again because decoding warnings come from the Prepare calls, after the first check.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

// The largest curvature (second difference) of one channel across the loop's join, and the
// largest one within 20 ms on either side of it, as a looping voice decodes the track: the end
// of one time round and straight after it the start of the next.
std::pair<float, float> JoinCurvature(const engine::AudioClip& clip, int channel) {
    const int64_t n = clip.frames();
    const int64_t w = clip.sampleRate() / 50;
    engine::SoundStreamReader reader(clip.sharedStream());
    // The loop below reads one frame beyond its range on each side: at(-w - 1) is frame n - w - 1
    // and at(w) is frame n + w. Frames from n on belong to the next time round.
    reader.Cover(n - w - 1, n + w, true);
    auto at = [&](int64_t i) { return reader.At(n + i, channel); };
    float join = 0, inside = 0;
    for (int64_t i = -w; i < w; ++i) {
        // Zero on a steady slope and large where it breaks: 0, 0.1, 0.2 gives 0, while 0, 0, 0.5
        // gives 0.5.
        float c = std::abs(at(i + 1) - 2 * at(i) + at(i - 1));
        // For i = -1 the frames are n - 2, n - 1, n and for i = 0 they are n - 1, n, n + 1, the
        // only triples that hold both the last frame and the first of the next round.
        float& largest = (i == -1 || i == 0) ? join : inside;  // these two span the join
        largest = std::max(largest, c);
    }
    return {join, inside};
}

TEST(SoundLoader, ShippedLoopsJoinTheirEndToTheirStartAsTheGameDecodesThem) {
    engine::Assets assets;
    ASSERT_TRUE(LoadSounds(assets, kShipped).ok);
    for (const char* name : {"menu", "world1", "world2", "world3"}) {
        engine::AudioClip& clip = *FindSound(assets, name)->clips[0];
        clip.Prepare();
        // JoinCurvature reads through this stream, so a null one has to stop the test here.
        ASSERT_TRUE(clip.sharedStream()) << name << " is streamed";
        for (int ch = 0; ch < clip.channels(); ++ch) {
            auto [join, inside] = JoinCurvature(clip, ch);
            // No step at the join beyond what the music does next to it (a click would be one).
            EXPECT_LE(join, 4 * inside + 0.005f) << name << " channel " << ch;
        }
    }
}

TEST(SoundLoader, AMissingOrBrokenFileIsOneWarningAndASilentSound) {
    testing_support::TempDir dir("tandem-sounds");
    Write(dir.File("tiny.wav"), TinyWav());
    Write(dir.File("broken.ogg"), "OggS but no stream");
    Write(dir.File("sounds.json"), R"({
        "a": {"clips": ["tiny.wav", "missing.wav"], "volume": 0.5, "pitch": 1.5},
        "b": {"clips": ["./tiny.wav"], "volume": 1},
        "c": {"clips": ["broken.ogg"], "volume": 0.2},
        "d": {"clips": ["missing.wav"], "volume": 0.2}
    })");
    engine::Assets assets;
    engine::LogCapture log;
    SoundsLoad load = LoadSounds(assets, dir.File("sounds.json"));
    ASSERT_TRUE(load.ok) << load.error;
    // Nothing about broken.ogg is expected yet: the file exists, and its contents are not decoded
    // until Prepare.
    auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);  // a missing file once, however many sounds name it
    EXPECT_NE(warnings[0].find(dir.File("missing.wav") + ": cannot read the file"),
              std::string::npos)
        << warnings[0];

    Sound* a = FindSound(assets, "a");
    ASSERT_TRUE(a);
    // The missing second clip is dropped from the list, not kept as a null entry.
    ASSERT_EQ(a->clips.size(), 1u);
    EXPECT_FLOAT_EQ(a->volume, 0.5f);
    EXPECT_FLOAT_EQ(a->pitch, 1.5f);
    // The list spells the file tiny.wav and ./tiny.wav, so sharing must not depend on the
    // spelling.
    EXPECT_EQ(a->clips[0].get(), FindSound(assets, "b")->clips[0].get());  // one clip
    EXPECT_EQ(FindSound(assets, "b")->pitch, 1);
    a->clips[0]->Prepare();
    EXPECT_EQ(a->clips[0]->frames(), 1);
    EXPECT_TRUE(FindSound(assets, "d")->clips.empty());
    EXPECT_EQ(FindSound(assets, "d")->GetClip(), nullptr);

    // A file that does not decode warns once, when it is first played, and stays silent.
    engine::AudioClip* broken = FindSound(assets, "c")->GetClip();
    ASSERT_NE(broken, nullptr);
    broken->Prepare();
    // The second call must not warn again: the two warnings counted below are one for missing.wav
    // and one for this file.
    broken->Prepare();
    warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find(dir.File("broken.ogg") + ": not a readable Ogg Vorbis stream"),
              std::string::npos)
        << warnings[1];
    EXPECT_EQ(broken->frames(), 0);
}

TEST(SoundLoader, ACutShortTrackWarnsNamingItWhenFirstPlayedAndStaysSilent) {
    testing_support::TempDir dir("tandem-sounds");
    std::ifstream in(std::string(TANDEM_SOURCE_DIR) + "/content/audio/music/world1.ogg",
                     std::ios::binary);
    std::string track{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Multiplies before dividing, since 3 / 5 alone is 0 in integers: 1000 bytes give 600. The
    // start of the track stays whole, so unlike broken.ogg this is a stream that begins properly
    // and ends early.
    Write(dir.File("cut.ogg"), track.substr(0, track.size() * 3 / 5));
    Write(dir.File("sounds.json"), R"({"music": {"clips": ["cut.ogg"], "volume": 0.5}})");
    engine::Assets assets;
    engine::LogCapture log;
    ASSERT_TRUE(LoadSounds(assets, dir.File("sounds.json")).ok);
    engine::AudioClip* clip = FindSound(assets, "music")->GetClip();
    ASSERT_NE(clip, nullptr);
    clip->Prepare();
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"cannot load sound " + dir.File("cut.ogg") +
                                       ": the Ogg Vorbis stream is cut short; that sound stays "
                                       "silent"});
    EXPECT_EQ(clip->frames(), 0);
    EXPECT_FALSE(clip->sharedStream());
}

TEST(SoundLoader, BadListsNameTheFileAndTheFieldAndRegisterNothing) {
    testing_support::TempDir dir("tandem-sounds");
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {"[1, 2]", "is not a JSON object"},
        {"{\"a\": 3}", "sound \"a\" must be an object"},
        {R"({"a": {"volume": 1}})", "sound \"a\": field \"clips\""},
        {R"({"a": {"clips": [], "volume": 1}})", "field \"clips\" must be a list"},
        {R"({"a": {"clips": [7], "volume": 1}})", "field \"clips\" must hold file names"},
        {R"({"a": {"clips": ["x.wav"]}})", "field \"volume\""},
        {R"({"a": {"clips": ["x.wav"], "volume": 1.5}})", "field \"volume\""},
        {R"({"a": {"clips": ["x.wav"], "volume": 1, "pitch": 0}})", "field \"pitch\""},
        {R"({"a": {"clips": ["x.wav"], "volume": 1, "loud": true}})", "unknown field \"loud\""},
    };
    for (const Case& c : cases) {
        // Joins a well-formed sound in front of the case: {"a": 3} loses its opening brace and
        // becomes {"fine": {...}, "a": 3}. The empty asset store checked below then shows that the
        // good sound is not registered either.
        Write(dir.File("sounds.json"), R"({"fine": {"clips": ["x.wav"], "volume": 1}, )" +
                                           c.text.substr(c.text[0] == '{' ? 1 : 0));
        // A case that is not an object cannot be joined that way, so it replaces the file whole.
        if (c.text[0] != '{') Write(dir.File("sounds.json"), c.text);
        engine::Assets assets;
        SoundsLoad load = LoadSounds(assets, dir.File("sounds.json"));
        EXPECT_FALSE(load.ok) << c.text;
        // rfind from position 0 matches only a prefix, so the message must begin with the list's
        // path.
        EXPECT_EQ(load.error.rfind(dir.File("sounds.json") + ": ", 0), 0u) << load.error;
        EXPECT_NE(load.error.find(c.problem), std::string::npos) << load.error;
        EXPECT_EQ(assets.size(), 0u) << c.text;
    }
    engine::Assets assets;
    EXPECT_NE(LoadSounds(assets, dir.File("absent.json")).error.find("cannot be read"),
              std::string::npos);
}

}  // namespace
}  // namespace tandem
