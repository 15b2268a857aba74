// Sound files (WAV and Ogg Vorbis): any bytes decode to whole frames of a sound or are refused
// with a reason.
#include <cmath>

#include "engine/audio/clip_decoder.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
