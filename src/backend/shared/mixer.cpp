#include "backend/shared/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/audio_voice.hpp"

namespace engine {
namespace {

// The sample of `channel` at frame `frame` of a voice, wrapping when it loops; silence past the
// end otherwise.
float SampleAt(const MixerVoice& v, int64_t frame, int channel, int64_t count) {
    if (frame >= count) {
        if (!v.loop) return 0;
        frame %= count;
    }
    return (*v.samples)[size_t(frame) * v.channels + channel];
}

void MixOne(MixerVoice& v, float* out, size_t frames, int outputRate) {
    int64_t count = v.frames();
    if (v.ended || count == 0 || v.pitch <= 0 || outputRate <= 0) return;
    double step = double(v.pitch) * v.sampleRate / outputRate;
    float pan = std::clamp(v.pan, -1.0f, 1.0f);
    float left = v.volume * std::min(1.0f, 1.0f - pan);
    float right = v.volume * std::min(1.0f, 1.0f + pan);
    bool stereo = v.channels >= 2;
    for (size_t i = 0; i < frames; ++i) {
        if (v.cursor >= double(count)) {
            if (!v.loop) {
                v.ended = true;
                return;
            }
            v.cursor = std::fmod(v.cursor, double(count));
        }
        auto frame = static_cast<int64_t>(v.cursor);
        float t = static_cast<float>(v.cursor - double(frame));
        float l0 = SampleAt(v, frame, 0, count), l1 = SampleAt(v, frame + 1, 0, count);
        float l = l0 + (l1 - l0) * t;
        float r = l;
        if (stereo) {
            float r0 = SampleAt(v, frame, 1, count), r1 = SampleAt(v, frame + 1, 1, count);
            r = r0 + (r1 - r0) * t;
        }
        out[2 * i] += l * left;
        out[2 * i + 1] += r * right;
        v.cursor += step;
    }
}

}  // namespace

void MixVoices(std::vector<MixerVoice>& voices, float* out, size_t frames, int outputRate) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (MixerVoice& v : voices) MixOne(v, out, frames, outputRate);
    for (size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void UpdateMixerVoices(std::vector<MixerVoice>& playing, const std::vector<AudioVoice>& submitted) {
    std::unordered_map<uint64_t, const MixerVoice*> known;
    for (const MixerVoice& v : playing) known[v.id] = &v;
    std::vector<MixerVoice> next;
    next.reserve(submitted.size());
    for (const AudioVoice& s : submitted) {
        MixerVoice v;
        auto it = known.find(s.id);
        if (it != known.end()) {
            v.cursor = it->second->cursor;
            v.ended = it->second->ended;
        } else {
            v.cursor = s.position;
        }
        v.id = s.id;
        v.samples = s.samples;
        v.channels = s.channels;
        v.sampleRate = s.sampleRate;
        v.volume = std::max(0.0f, s.volume);
        v.pitch = s.pitch;
        v.pan = s.pan;
        v.loop = s.loop;
        next.push_back(std::move(v));
    }
    playing.swap(next);
}

}  // namespace engine
