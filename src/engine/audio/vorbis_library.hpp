#pragma once

// stb_vorbis, the Ogg Vorbis decoder, configured the one way the game uses it: streams decoded from
// memory, no file access and no push-data interface. Define STB_VORBIS_HEADER_ONLY before including
// this for the declarations alone; vorbis_library.cpp compiles the decoder itself.
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

// The decoder works inside one fixed arena (no allocation of its own, so a damaged stream can
// neither leak nor grow it), and a stream is decoded up to a length no game sound needs.
constexpr size_t kVorbisArenaBytes = 1 << 20;
constexpr size_t kMaxOggFrames = size_t{48000} * 60 * 5;  // five minutes at 48 kHz

// A decoded sample as the game plays it: clamped to the range a sample has. A damaged packet can
// decode to anything, infinities and NaN included, which become silence.
inline float CleanSample(float v) {
    return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
}

}  // namespace engine
