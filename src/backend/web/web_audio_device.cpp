#include "backend/web/web_audio_device.hpp"

#include <emscripten.h>

#include <string>

#include "engine/log.hpp"

// clang-format off
EM_JS(void, tandem_audio_init, (), {
    const A = Module.tandemAudio = {context: null, next: 0};
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) { console.warn("tandem: this browser has no WebAudio: running silent"); return; }
    try { A.context = new Context(); } catch (e) { console.warn("tandem: no audio (" + e + "): running silent"); return; }
    const start = () => {
        if (A.context.state !== "running") A.context.resume();
        if (A.context.state === "running")
            for (const type of ["pointerdown", "touchend", "keydown"]) window.removeEventListener(type, start, true);
    };
    for (const type of ["pointerdown", "touchend", "keydown"]) window.addEventListener(type, start, true);
});
// The sample rate of the running context, or 0 while it does not run.
EM_JS(int, tandem_audio_rate, (), {
    const c = Module.tandemAudio && Module.tandemAudio.context;
    return c && c.state === "running" ? c.sampleRate : 0;
});
// How many frames to mix now to keep `lead` seconds queued. A queue that ran dry is counted in
// `gaps` (heard as a break while music plays; the benchmark reports them).
EM_JS(int, tandem_audio_needed, (double lead), {
    const A = Module.tandemAudio;
    const now = A.context.currentTime;
    if (A.next < now) { if (A.next > 0) A.gaps = (A.gaps || 0) + 1; A.next = now + 0.02; }
    return Math.max(0, Math.floor((now + lead - A.next) * A.context.sampleRate));
});
// Queues `frames` interleaved stereo float frames right after the previous buffer. The loudest
// sample queued so far is kept in `loudest` (the page's test listens for the music with it).
EM_JS(void, tandem_audio_queue, (const float* samples, int frames), {
    const A = Module.tandemAudio;
    const buffer = A.context.createBuffer(2, frames, A.context.sampleRate);
    const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
    const base = samples >> 2;
    let loudest = A.loudest || 0;
    for (let i = 0; i < frames; ++i) {
        left[i] = HEAPF32[base + 2 * i]; right[i] = HEAPF32[base + 2 * i + 1];
        loudest = Math.max(loudest, Math.abs(left[i]), Math.abs(right[i]));
    }
    A.loudest = loudest;
    const source = A.context.createBufferSource();
    source.buffer = buffer;
    source.connect(A.context.destination);
    source.start(A.next);
    A.next += frames / A.context.sampleRate;
});
// clang-format on

namespace engine {

WebAudioDevice::WebAudioDevice() {
    tandem_audio_init();
}

void WebAudioDevice::Submit(const std::vector<AudioVoice>& voices) {
    UpdateMixerVoices(voices_, voices);
    int rate = tandem_audio_rate();
    if (rate <= 0) return;
    int frames = tandem_audio_needed(kLeadSeconds);
    if (frames <= 0) return;
    buffer_.resize(size_t(frames) * 2);
    MixVoices(voices_, buffer_.data(), size_t(frames), rate);
    tandem_audio_queue(buffer_.data(), frames);
    for (const std::string& problem : TakeMixerProblems(voices_)) Log::Warning(problem);
}

double WebAudioDevice::SecondsUntilDue() const {
    return !voices_.empty() && tandem_audio_rate() > 0 ? kRefillSeconds : kNeverDue;
}

}  // namespace engine
