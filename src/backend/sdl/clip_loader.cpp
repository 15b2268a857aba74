/*
 * Turns a sound file into interleaved float samples and hands them to an audio clip. The whole
 * file is read into memory, its first four bytes pick the decoder, and the samples move into the
 * clip last, so a failed decode never touches it. The decoders report a bare reason, and the
 * public functions put the path in front of it.
 */
#include "backend/sdl/clip_loader.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/audio/audio_clip.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// An empty file counts as read; DecodeSoundFile then rejects it for want of a four-byte signature.
bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool DecodeWav(const std::vector<unsigned char>& bytes, DecodedSound& out, std::string& why) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL close rw whether or not loading succeeds.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &length)) {
        why = SDL_GetError();
        return false;
    }
    // SDL allocated the samples, so SDL_FreeWAV must release them, on each return below.
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
    SDL_AudioCVT cvt;
    // Only the sample format changes, to native 32-bit float; channels and rate stay those of the
    // file.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                          spec.freq) < 0) {
        why = SDL_GetError();
        return false;
    }
    // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes with a
    // len_mult of 2 take 2000.
    std::vector<Uint8> buffer(size_t(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        why = SDL_GetError();
        return false;
    }
    // len_cvt is set by the conversion, so data that needed none keeps its loaded length.
    size_t converted = cvt.needed ? size_t(cvt.len_cvt) : size_t(length);
    size_t count = converted / sizeof(float);
    // Drops a trailing partial frame: 7 samples in stereo become 6.
    count -= count % spec.channels;
    out.samples.resize(count);
    std::memcpy(out.samples.data(), buffer.data(), count * sizeof(float));
    out.channels = spec.channels;
    out.sampleRate = spec.freq;
    return true;
}

bool DecodeOgg(const std::vector<unsigned char>& bytes, DecodedSound& out, std::string& why) {
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &pcm);
    if (frames < 0 || !pcm || channels <= 0) {
        std::free(pcm);
        why = "not a readable Ogg Vorbis stream";
        return false;
    }
    // The decoder counts samples per channel, so 100 stereo frames fill 200 floats.
    out.samples.resize(size_t(frames) * channels);
    // Maps -32768 to -1.0 and 32767 to just under 1.0.
    for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = pcm[i] / 32768.0f;
    std::free(pcm);
    out.channels = channels;
    out.sampleRate = rate;
    return true;
}

}  // namespace

bool DecodeSoundFile(const std::string& path, DecodedSound& out, std::string* error) {
    // Returns false so that a caller can report and leave in one statement.
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot load sound " + path + ": " + why;
        return false;
    };
    std::vector<unsigned char> bytes;
    if (!ReadFile(path, bytes)) return fail("cannot read the file");
    std::string why;
    // The size test keeps memcmp inside the buffer for files shorter than four bytes.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
        if (!DecodeWav(bytes, out, why)) return fail(why);
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        if (!DecodeOgg(bytes, out, why)) return fail(why);
    } else {
        return fail("neither a WAV nor an Ogg Vorbis file");
    }
    // On this failure `out` is already filled, so only the return value tells whether it is
    // usable.
    if (out.sampleRate <= 0 || out.channels <= 0) return fail("no sound in it");
    return true;
}

bool LoadAudioClip(const std::string& path, AudioClip& clip, std::string* error) {
    DecodedSound sound;
    if (!DecodeSoundFile(path, sound, error)) return false;
    // SetData rejects data by throwing; callers get the same false and message as for a decoding
    // failure.
    try {
        clip.SetData(std::move(sound.samples), sound.channels, sound.sampleRate);
    } catch (const std::invalid_argument& e) {
        if (error) *error = "cannot load sound " + path + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace engine
