// Sound files (WAV and Ogg Vorbis): any bytes decode to whole frames of a sound or are refused
// with a reason; a stream that opens plays (once and round its loop) as numbers in -1..1.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/clip_decoder.hpp"
#include "engine/audio/sound_stream.hpp"
#include "engine/audio/sound_stream_reader.hpp"
#include "fuzz_check.hpp"

namespace {

// Plays the stream as a looping voice would, in mixer-sized pieces, up to a few seconds.
void PlayStream(const uint8_t* data, size_t size) {
    std::string why;
    auto stream = engine::SoundStream::Open(std::string(reinterpret_cast<const char*>(data), size),
                                            "fuzz.ogg", why);
    if (!stream) {
        fuzz::Require(!why.empty(), "a refused stream says why");
        return;
    }
    fuzz::Require(stream->channels() > 0 && stream->sampleRate() > 0 && stream->frames() > 0,
                  "an opened stream has a shape");
    engine::SoundStreamReader reader(stream);
    const int64_t played = std::min<int64_t>(stream->frames() + 2048, 48000 * 4);
    for (int64_t at = 0; at < played; at += 1024) {
        reader.Cover(at, at + 1024, true);
        for (int64_t f = at; f <= at + 1024; ++f)
            for (int c = 0; c < stream->channels(); ++c) {
                float s = reader.At(f, c);
                fuzz::Require(std::isfinite(s) && s >= -1 && s <= 1,
                              "streamed samples are in range");
            }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayStream(data, size);
    engine::DecodedSound sound;
    std::string why;
    if (!engine::DecodeSound(data, size, sound, why)) {
        fuzz::Require(!why.empty(), "a refused sound says why");
        return 0;
    }
    fuzz::Require(sound.channels > 0 && sound.sampleRate > 0 &&
                      sound.samples.size() % static_cast<size_t>(sound.channels) == 0,
                  "a decoded sound has whole frames");
    for (float s : sound.samples) fuzz::Require(std::isfinite(s), "samples are numbers");
    return 0;
}
