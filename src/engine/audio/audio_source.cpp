/*
 * Turns play requests into voices: one main voice for the source's clip, and a list of one-shots
 * laid over it. Starting either prepares its clip and registers the source with the AudioSystem.
 * Advance then moves the positions and drops finished voices, while Collect describes those that
 * sound for the device. Pause, pitch, pan and volume belong to the source, so they act on the main
 * voice and the one-shots alike.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

// Clamps, reading a NaN as `fallback`.
float Clamped(float value, float low, float high, float fallback) {
    // A NaN fails both comparisons in std::clamp and would pass straight through.
    if (std::isnan(value)) return fallback;
    return std::clamp(value, low, high);
}

}  // namespace

void AudioSource::SetVolume(float volume) {
    volume_ = Clamped(volume, 0, 1, 0);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamped(pitch, 0, INFINITY, 1);
}

void AudioSource::SetPanStereo(float pan) {
    panStereo_ = Clamped(pan, -1, 1, 0);
}

bool AudioSource::Usable(const char* operation) const {
    if (enabled() && gameObject().activeInHierarchy()) return true;
    Log::Warning(std::string("AudioSource on '") + gameObject().name +
                 "' is disabled: " + operation + " ignored");
    return false;
}

void AudioSource::Register() {
    if (registered_) return;
    registered_ = true;
    engine().Get<AudioSystem>().Register(*this);
}

void AudioSource::Play() {
    if (!Usable("Play") || !clip) return;
    engine().Get<AudioSystem>().Prepare(*clip);
    Register();
    paused_ = false;
    // Replaces a main voice still playing, so a second Play restarts at frame 0 under a new id;
    // one-shots carry on.
    main_ = Voice{engine().Get<AudioSystem>().NewVoiceId(), clip, 0, 1, true};
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!Usable("PlayOneShot") || !oneShot) return;
    engine().Get<AudioSystem>().Prepare(*oneShot);
    Register();
    float scale = Clamped(volumeScale, 0, INFINITY, 0);
    // The pause flag is left alone, so a one-shot added to a paused source waits for UnPause or
    // Play.
    oneShots_.push_back(Voice{engine().Get<AudioSystem>().NewVoiceId(), oneShot, 0, scale, true});
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

// `clip` may be reassigned while a voice plays; a main voice on the former clip stops counting at
// once, and Advance removes it.
bool AudioSource::MainVoiceLive() const {
    return main_ && main_->clip && main_->clip == clip;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (MainVoiceLive()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.clip; });
}

float AudioSource::time() const {
    if (!MainVoiceLive()) return 0;
    return static_cast<float>(main_->position / main_->clip->sampleRate());
}

void AudioSource::SetTime(float seconds) {
    if (!MainVoiceLive()) return;
    const AudioClip& c = *main_->clip;
    double frame = std::isnan(seconds) ? 0.0 : double(seconds) * c.sampleRate();
    // Positions are in frames: 1.5 seconds at 44100 Hz is frame 66150, and a time past the end
    // lands on the frame count.
    main_->position = std::clamp(frame, 0.0, static_cast<double>(c.frames()));
    main_->id = engine().Get<AudioSystem>().NewVoiceId();  // the device restarts from here
    main_->fresh = true;
}

void AudioSource::Awake() {
    Register();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// Moves one voice on and returns whether it stays alive; the caller drops it on false.
bool AudioSource::Step(Voice& voice, float seconds, bool looping) const {
    const AudioClip* c = voice.clip.get();
    if (!c) return false;
    if (!c->prepared()) return true;  // waits, at its start, for its clip to be decoded
    // The first step only clears the flag, so a new or repositioned voice is submitted at its
    // starting position instead of a step further on.
    if (voice.fresh)
        voice.fresh = false;
    else
        voice.position += double(seconds) * pitch_ * c->sampleRate();
    auto frames = static_cast<double>(c->frames());
    // An empty clip ends its voice here, which also keeps a zero divisor out of the fmod below.
    if (frames <= 0) return false;
    if (voice.position < frames) return true;
    if (!looping) return false;
    // The overshoot is kept so a loop stays in time: position 1010 in a 1000-frame clip becomes
    // 10.
    voice.position = std::fmod(voice.position, frames);
    return true;
}

void AudioSource::Advance(float seconds) {
    // Comes before the pause check, so a changed clip drops its voice even while the source is
    // paused.
    if (main_ && !MainVoiceLive()) main_.reset();  // the clip was changed or is gone
    if (paused_) return;
    if (main_ && !Step(*main_, seconds, loop)) main_.reset();
    std::erase_if(oneShots_, [&](Voice& v) { return !Step(v, seconds, false); });
}

double AudioSource::SecondsUntilAVoiceEnds() const {
    if (paused_ || pitch_ <= 0) return kNeverDue;
    auto left = [this](const Voice& v) {
        const AudioClip* c = v.clip.get();
        if (!c) return kNeverDue;
        // An undecoded clip has no known length yet, so it counts as due immediately.
        if (!c->prepared()) return 0.0;
        if (c->sampleRate() <= 0) return kNeverDue;
        // At pitch 2 and 44100 Hz, 22050 remaining frames last 0.25 seconds.
        return std::max(double(c->frames()) - v.position, 0.0) / (double(pitch_) * c->sampleRate());
    };
    double due = main_ && !loop ? left(*main_) : kNeverDue;
    for (const Voice& v : oneShots_) due = std::min(due, left(v));
    return due;
}

// Needs a voice whose clip is still there; Collect filters out the others first.
AudioVoice AudioSource::Describe(const Voice& voice, float volume) const {
    const AudioClip& c = *voice.clip;
    AudioVoice out;
    out.id = voice.id;
    out.clip = &c;
    out.samples = c.sharedSamples();
    out.stream = c.sharedStream();
    out.channels = c.channels();
    out.sampleRate = c.sampleRate();
    out.position = voice.position;
    out.volume = volume * voice.volumeScale;
    out.pitch = pitch_;
    out.pan = panStereo_;
    // The address tells the main voice from a one-shot, which must not be reported as looping
    // because Step ends it after one pass.
    out.loop = loop && main_ && &voice == &*main_;
    return out;
}

void AudioSource::Collect(std::vector<AudioVoice>& out) const {
    if (paused_) return;
    float group = outputAudioMixerGroup ? std::max(0.0f, outputAudioMixerGroup->volume) : 1.0f;
    // A muted source still submits its voices, at volume 0, and Advance keeps moving them.
    float volume = mute ? 0.0f : volume_ * group;
    auto sounds = [](const Voice& v) { return v.clip && v.clip->prepared(); };
    if (main_ && sounds(*main_)) out.push_back(Describe(*main_, volume));
    for (const Voice& v : oneShots_)
        if (sounds(v)) out.push_back(Describe(v, volume));
}

}  // namespace engine
