#include "engine/audio/sound_stream_reader.hpp"

#include <algorithm>
#include <cstdio>

// The decoder's code is compiled once, in vorbis_library.cpp; here only its declarations.
#define STB_VORBIS_HEADER_ONLY
#include "engine/audio/vorbis_library.hpp"

namespace engine {
namespace {

// Frames asked of the decoder at a time: about one of its packets.
constexpr int64_t kBlockFrames = 1024;

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

}  // namespace

SoundStreamReader::SoundStreamReader(std::shared_ptr<const SoundStream> stream)
    : stream_(std::move(stream)), channels_(std::max(stream_->channels(), 1)) {}

SoundStreamReader::~SoundStreamReader() {
    if (vorbis_) stb_vorbis_close(vorbis_);
}

bool SoundStreamReader::Start() {
    if (vorbis_) return true;
    if (failed_) return false;
    arena_.resize(kVorbisArenaBytes);
    stb_vorbis_alloc alloc{arena_.data(), int(arena_.size())};
    int error = 0;
    const std::string& bytes = stream_->bytes();
    vorbis_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     int(bytes.size()), &error, &alloc);
    if (!vorbis_) {
        failed_ = true;
        arena_ = {};
        problem_ = "sound " + stream_->name() + " cannot be decoded; it plays silent";
        return false;
    }
    block_.resize(size_t(kBlockFrames) * size_t(channels_));
    return true;
}

void SoundStreamReader::Append(const float* samples, int64_t frames) {
    size_t count = size_t(frames) * size_t(channels_);
    for (size_t i = 0; i < count; ++i) buffer_.push_back(CleanSample(samples[i]));
}

void SoundStreamReader::AppendSilence(int64_t frames) {
    buffer_.resize(buffer_.size() + size_t(frames) * size_t(channels_), 0.0f);
}

void SoundStreamReader::SeekToBufferEnd() {
    const int64_t at = BufferEnd();
    lapStart_ = at - at % stream_->frames();
    lapSilent_ = false;
    if (!Start()) return;
    if (!stb_vorbis_seek(vorbis_, unsigned(at - lapStart_))) lapSilent_ = true;
}

void SoundStreamReader::DecodeUntil(int64_t end, bool loop) {
    const int64_t total = stream_->frames();
    while (BufferEnd() < end) {
        const int64_t lapEnd = lapStart_ + total;
        if (BufferEnd() >= lapEnd) {
            if (!loop) return;
            if (BufferEnd() > lapEnd) {  // moved on past the end while not looping
                SeekToBufferEnd();
                continue;
            }
            // The next time round starts straight after this one's last frame.
            lapStart_ = lapEnd;
            lapSilent_ = vorbis_ && !stb_vorbis_seek_start(vorbis_);
            continue;
        }
        const int64_t wanted = std::min(end, lapEnd) - BufferEnd();
        if (lapSilent_ || !Start()) {
            AppendSilence(wanted);
            continue;
        }
        const int64_t asked = std::min(wanted, kBlockFrames);
        int got = stb_vorbis_get_samples_float_interleaved(vorbis_, channels_, block_.data(),
                                                           int(asked * channels_));
        if (got > 0) {
            Append(block_.data(), got);
            continue;
        }
        lapSilent_ = true;
        if (!noted_) {
            noted_ = true;
            problem_ = "sound " + stream_->name() + " stops decoding at " +
                       Seconds(double(BufferEnd() - lapStart_) / stream_->sampleRate()) + " of " +
                       Seconds(stream_->length()) + "; the rest of it plays silent";
        }
    }
}

void SoundStreamReader::Cover(int64_t from, int64_t to, bool loop) {
    if (from >= BufferEnd()) {
        const bool jumped = from > BufferEnd();
        buffer_.clear();
        first_ = from;
        // A jump within this time round (or, looping, to any other) decodes from there on; past
        // the end of a track that does not loop there is nothing to decode.
        if (jumped && (loop || from < lapStart_ + stream_->frames())) SeekToBufferEnd();
    } else if (from > first_) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(from - first_) * channels_);
        first_ = from;
    }
    DecodeUntil(std::max(from, to) + 1, loop);
}

}  // namespace engine
