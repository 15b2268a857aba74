/*
 * Compares streamed Ogg Vorbis sound with a decode of the whole file, sample by sample, and checks
 * which streams are refused. `Whole` gives the reference samples, `Stream` opens the same bytes as
 * a stream, and `Read` pulls frames through a reader by first covering a range and then fetching
 * samples from it. The last test looks at the level above, where a filled clip ends up either
 * streamed or decoded whole.
 */
#include "engine/audio/sound_stream.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_decoder.hpp"
#include "engine/audio/sound_stream_reader.hpp"

namespace engine {
namespace {

const std::string kAudio = std::string(TANDEM_SOURCE_DIR) + "/content/audio/";

// A file that cannot be opened gives an empty string and no error here.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

DecodedSound Whole(const std::string& bytes) {
    DecodedSound sound;
    std::string why;
    EXPECT_TRUE(
        DecodeSound(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sound, why))
        << why;
    return sound;
}

// A failed open is reported here but does not end the test, so callers still assert on the pointer
// before using it.
std::shared_ptr<const SoundStream> Stream(std::string bytes) {
    std::string why;
    auto stream = SoundStream::Open(std::move(bytes), "fixture.ogg", why);
    EXPECT_TRUE(stream) << why;
    return stream;
}

// Reads `count` frames from `from` on through the reader, in uneven pieces as a mixer would.
std::vector<float> Read(SoundStreamReader& reader, int64_t from, int64_t count, bool loop) {
    std::vector<float> out;
    const int channels = reader.stream().channels();
    // Piece lengths run 7, 22, 67, 202, 607, 1822, 1665 and so on. The remainder plus one keeps
    // them between 1 and 1901, so the loop always moves on, and the uneven lengths put the
    // boundaries at changing places in the track.
    int64_t piece = 7;
    for (int64_t at = from; at < from + count; at += piece, piece = piece * 3 % 1901 + 1) {
        int64_t end = std::min(at + piece, from + count);
        reader.Cover(at, end, loop);  // one frame more than read, as interpolation needs
        for (int64_t f = at; f < end; ++f)
            for (int c = 0; c < channels; ++c) out.push_back(reader.At(f, c));
    }
    return out;
}

TEST(SoundStream, AStreamYieldsTheSamplesOfAWholeDecodeAndLoopsWithoutASeam) {
    // A short mono effect and a stereo music track, as shipped.
    for (const char* file : {"effects/win.ogg", "music/world1.ogg"}) {
        std::string bytes = Bytes(kAudio + file);
        DecodedSound whole = Whole(bytes);
        auto stream = Stream(bytes);
        ASSERT_TRUE(stream);
        const int channels = stream->channels();
        const int64_t frames = stream->frames();
        EXPECT_EQ(channels, whole.channels) << file;
        EXPECT_EQ(stream->sampleRate(), whole.sampleRate) << file;
        ASSERT_EQ(frames * channels, int64_t(whole.samples.size())) << file;

        SoundStreamReader reader(stream);
        // Twice round and a bit: the second time round is the first again, joined frame to frame.
        const int64_t tail = 3000;
        std::vector<float> played = Read(reader, 0, 2 * frames + tail, true);
        ASSERT_EQ(played.size(), size_t(2 * frames + tail) * size_t(channels)) << file;
        for (int64_t f = 0; f < 2 * frames + tail; ++f)
            for (int c = 0; c < channels; ++c) {
                // Samples are interleaved by channel. The expected one comes from the frame number
                // wrapped at the track's length: with 1000 frames, frame 1003 must equal frame 3.
                size_t at = size_t(f) * size_t(channels) + size_t(c);
                size_t source = size_t(f % frames) * size_t(channels) + size_t(c);
                ASSERT_EQ(played[at], whole.samples[source]) << file << " frame " << f;
            }
        EXPECT_EQ(reader.TakeProblem(), "");
    }
}

TEST(SoundStream, AReaderSeeksToWhereAVoiceStartsAndEndsWhereAnUnloopedOneDoes) {
    std::string bytes = Bytes(kAudio + "effects/win.ogg");
    DecodedSound whole = Whole(bytes);
    auto stream = Stream(bytes);
    ASSERT_TRUE(stream);
    const int64_t frames = stream->frames();
    SoundStreamReader reader(stream);
    // Starting past the middle makes the reader seek, and the 500 frames asked for beyond the end
    // test the silence.
    const int64_t start = frames / 2 + 123;
    std::vector<float> played = Read(reader, start, frames - start + 500, false);
    // The effect is mono, so a frame number is also a sample index, and played frame 0 is track
    // frame `start`.
    for (int64_t f = start; f < frames; ++f)
        ASSERT_EQ(played[size_t(f - start)], whole.samples[size_t(f)]) << "frame " << f;
    // Not looping, the track is silent past its end.
    for (size_t i = size_t(frames - start); i < played.size(); ++i) ASSERT_EQ(played[i], 0.0f);
}

TEST(SoundStream, ACutOrDamagedStreamIsRefusedWithTheProblem) {
    const std::string track = Bytes(kAudio + "music/world1.ogg");
    std::string damaged = track;
    damaged.replace(track.size() / 2, 0, "garbage");  // the pages after it no longer line up
    std::string midPage = track;
    // Ogg pages begin with this mark; the first one found in the second half is where the page
    // cuts below are made.
    size_t page = track.find("OggS", track.size() / 2);
    ASSERT_NE(page, std::string::npos);
    midPage[page] = 'X';
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // A cut at `page` leaves whole pages only, so the loss shows just in the track having no
    // proper end, while `page + 10` stops inside a page header, which is at least 27 bytes long.
    // The first 40 bytes do not hold the full Vorbis headers, hence a different problem from a
    // plain cut.
    const Case cases[] = {
        {"cut in the middle", track.substr(0, track.size() / 2), "cut short"},
        {"cut in a page header", track.substr(0, page + 10), "cut short"},
        {"last page lost", track.substr(0, page), "cut short"},
        {"bytes slipped in", damaged, "damaged"},
        {"a page's mark broken", midPage, "damaged"},
        {"headers only", track.substr(0, 40), "not a readable Ogg Vorbis stream"},
        {"not Ogg", "RIFF....WAVE", "not an Ogg Vorbis stream"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(SoundStream::Open(c.bytes, "x.ogg", why)) << c.name;
        EXPECT_NE(why.find(c.problem), std::string::npos) << c.name << ": " << why;
    }
}

TEST(SoundStream, LongOggTracksAreStreamedAndShortSoundsDecodedWhole) {
    AudioClip music, effect;
    std::string why;
    ASSERT_TRUE(FillClip(Bytes(kAudio + "music/world2.ogg"), "world2.ogg", music, why)) << why;
    ASSERT_TRUE(music.sharedStream());
    EXPECT_TRUE(music.samples().empty());
    EXPECT_EQ(music.frames(), music.sharedStream()->frames());
    EXPECT_GT(music.length(), kStreamedAboveSeconds);
    ASSERT_TRUE(FillClip(Bytes(kAudio + "effects/move.ogg"), "move.ogg", effect, why)) << why;
    EXPECT_FALSE(effect.sharedStream());
    EXPECT_EQ(int64_t(effect.samples().size()), effect.frames() * effect.channels());
    // A failure leaves the clip as it was.
    std::string cut = Bytes(kAudio + "music/world3.ogg");
    cut.resize(cut.size() / 3);
    // The clip still holds the second world's track from above, so a failed fill that cleared it
    // would show in the last check.
    EXPECT_FALSE(FillClip(cut, "world3.ogg", music, why));
    EXPECT_EQ(why, "the Ogg Vorbis stream is cut short");
    EXPECT_TRUE(music.sharedStream());
}

}  // namespace
}  // namespace engine
