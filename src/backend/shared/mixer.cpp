/*
 * Mixes playing voices into interleaved stereo floats, resampling each one to the output rate.
 * UpdateMixerVoices rebuilds the list from what was submitted, matching by id so that a voice
 * keeps its place; MixVoices then moves each cursor on in fractional source frames. Streamed
 * voices read through a decoder that is told the needed span before mixing. Nothing here locks, so
 * calls on the same list must not overlap.
 */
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
    if (frame >= count && !v.loop) return 0;
    // The reader counts frames along the voice's way, so the frame after the last one is the
    // next time round's first.
    if (v.reader) return v.reader->At(v.lap * count + frame, channel);
    // Interpolation asks for the frame after the last: in a loop of 1000 frames, frame 1000 reads
    // frame 0.
    if (frame >= count) frame %= count;
    return (*v.samples)[size_t(frame) * v.channels + channel];
}

// Has a streamed voice's reader decode the frames that mixing `frames` output frames reads.
void CoverStream(MixerVoice& v, size_t frames, double step, int64_t count) {
    if (!v.stream) return;
    if (!v.reader) v.reader = std::make_shared<SoundStreamReader>(v.stream);
    // Counted across laps: lap 2 of 1000 frames with the cursor at 250.5 starts at 2250.
    int64_t from = v.lap * count + static_cast<int64_t>(v.cursor);
    // Rounded up, with one more frame below for the neighbour that interpolation reads.
    auto span = static_cast<int64_t>(std::ceil(step * double(frames)));
    v.reader->Cover(from, from + span + 1, v.loop);
}

void MixOne(MixerVoice& v, float* out, size_t frames, int outputRate) {
    int64_t count = v.frames();
    if (v.ended || count == 0 || v.pitch <= 0 || outputRate <= 0) return;
    // Source frames per output frame: 22050 Hz at pitch 1 into 44100 Hz gives 0.5.
    double step = double(v.pitch) * v.sampleRate / outputRate;
    float pan = std::clamp(v.pan, -1.0f, 1.0f);
    // Panning only lowers the far side: at 0.25 the left gets 0.75 of the volume and the right all
    // of it.
    float left = v.volume * std::min(1.0f, 1.0f - pan);
    float right = v.volume * std::min(1.0f, 1.0f + pan);
    bool stereo = v.channels >= 2;
    CoverStream(v, frames, step, count);
    for (size_t i = 0; i < frames; ++i) {
        if (v.cursor >= double(count)) {
            if (!v.loop) {
                v.ended = true;
                return;
            }
            // A large step can pass several laps at once: a cursor of 2100.5 over 1000 frames adds
            // 2 laps and leaves 100.5.
            v.lap += static_cast<int64_t>(v.cursor / double(count));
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
    // Clamped only after all voices are summed, so 0.8 + 0.7 - 0.6 comes out as 0.9.
    for (size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void UpdateMixerVoices(std::vector<MixerVoice>& playing, const std::vector<AudioVoice>& submitted) {
    std::unordered_map<uint64_t, MixerVoice*> known;
    // These pointers hold because `playing` is not resized before the swap.
    for (MixerVoice& v : playing) known[v.id] = &v;
    std::vector<MixerVoice> next;
    next.reserve(submitted.size());
    for (const AudioVoice& s : submitted) {
        MixerVoice v;
        auto it = known.find(s.id);
        if (it != known.end()) {
            v.cursor = it->second->cursor;
            v.ended = it->second->ended;
            v.lap = it->second->lap;
            // A changed stream leaves the reader empty, and the next mix makes a new one.
            if (it->second->stream == s.stream) v.reader = std::move(it->second->reader);
        } else {
            // The submitted position counts only for a new voice; later the mixer's own cursor
            // rules.
            v.cursor = s.position;
        }
        v.id = s.id;
        v.samples = s.samples;
        v.stream = s.stream;
        v.channels = s.channels;
        v.sampleRate = s.sampleRate;
        v.volume = std::max(0.0f, s.volume);
        v.pitch = s.pitch;
        v.pan = s.pan;
        v.loop = s.loop;
        next.push_back(std::move(v));
    }
    // Voices that were not submitted again are dropped here.
    playing.swap(next);
}

std::vector<std::string> TakeMixerProblems(std::vector<MixerVoice>& voices) {
    std::vector<std::string> problems;
    for (MixerVoice& v : voices)
        if (v.reader)
            if (std::string problem = v.reader->TakeProblem(); !problem.empty())
                problems.push_back(std::move(problem));
    return problems;
}

}  // namespace engine
