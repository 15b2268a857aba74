#include "backend/web/web_sound_loader.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <vector>

#include "engine/assets.hpp"
#include "engine/log.hpp"

// clang-format off
// Fetches every file of the list (one path a line, relative to the page once its leading "/" is
// dropped) and decodes it with the page's audio context; each outcome joins `done` in the order
// they come. Without WebAudio nothing is fetched: nothing could be heard.
EM_JS(void, tandem_sounds_fetch, (const char* list), {
    const S = Module.tandemSounds = {decoded: new Map(), done: []};
    const context = Module.tandemAudio && Module.tandemAudio.context;
    for (const path of UTF8ToString(list).split("\n")) {
        if (!path) continue;
        if (!context) { S.done.push([path, ""]); continue; }
        fetch(path.startsWith("/") ? path.substring(1) : path)
            .then((response) => {
                if (!response.ok) throw new Error("the page's server answered " + response.status);
                return response.arrayBuffer();
            })
            .then((bytes) => new Promise((resolve, reject) => context.decodeAudioData(bytes, resolve,
                (e) => reject(new Error("it cannot be decoded (" + (e && e.message || e) + ")")))))
            .then((buffer) => { S.decoded.set(path, buffer); S.done.push([path, null]); })
            .catch((e) => S.done.push([path, String(e && e.message || e)]));
    }
});
// The next finished file as "PATH" (arrived) or "PATH\nREASON" (failed; an empty reason when
// nothing could be heard anyway), a new C string; null when none is waiting.
EM_JS(char*, tandem_sounds_take, (), {
    const S = Module.tandemSounds;
    if (!S || S.done.length === 0) return 0;
    const next = S.done.shift(), path = next[0], problem = next[1];
    const text = problem === null ? path : path + "\n" + problem;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// The decoded sound's channels, frames and rate in out[0..2].
EM_JS(void, tandem_sound_shape, (const char* path, int* out), {
    const buffer = Module.tandemSounds.decoded.get(UTF8ToString(path));
    HEAP32[(out >> 2) + 0] = buffer.numberOfChannels;
    HEAP32[(out >> 2) + 1] = buffer.length;
    HEAP32[(out >> 2) + 2] = buffer.sampleRate;
});
// Writes the decoded sound interleaved at `samples` and lets the page forget it.
EM_JS(void, tandem_sound_take_samples, (const char* path, float* samples), {
    const key = UTF8ToString(path);
    const buffer = Module.tandemSounds.decoded.get(key);
    const channels = buffer.numberOfChannels, frames = buffer.length, base = samples >> 2;
    if (channels === 1) {
        HEAPF32.set(buffer.getChannelData(0), base);
    } else {
        for (let c = 0; c < channels; ++c) {
            const data = buffer.getChannelData(c);
            for (let i = 0, at = base + c; i < frames; ++i, at += channels) HEAPF32[at] = data[i];
        }
    }
    Module.tandemSounds.decoded.delete(key);
});
// clang-format on

namespace engine {
namespace {

constexpr const char* kClipPrefix = "clip_";  // the asset names content gives sound files

std::string TakeString(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

}  // namespace

WebSoundLoader::WebSoundLoader(Assets& assets, std::string root)
    : assets_(assets), root_(std::move(root) + "/") {}

void WebSoundLoader::TakeOver() {
    for (AudioClip* clip : assets_.All<AudioClip>()) {
        const std::string& name = clip->name();
        if (clip->prepared() || !name.starts_with(kClipPrefix)) continue;
        std::string path = name.substr(std::string_view(kClipPrefix).size());
        if (!path.starts_with(root_) || entries_.count(path)) continue;
        entries_[path].clip = clip;
        clip->SetLoader([this, path](AudioClip& c) { Load(path, c); });
    }
}

void WebSoundLoader::Load(const std::string& path, AudioClip& clip) {
    Entry& entry = entries_[path];
    if (!entry.done) {
        // Not there yet: the clip stays unprepared, so its voices wait at their start.
        entry.waiting = true;
        clip.SetLoader([this, path](AudioClip& c) { Load(path, c); });
        return;
    }
    if (!entry.arrived) return;
    entry.arrived = false;
    int shape[3] = {0, 0, 0};
    tandem_sound_shape(path.c_str(), shape);
    std::vector<float> samples(size_t(shape[0]) * size_t(shape[1]));
    tandem_sound_take_samples(path.c_str(), samples.data());
    if (samples.empty() || shape[0] < 1 || shape[2] <= 0) {
        Log::Warning("cannot load sound " + path + ": it holds no sound; that sound stays silent");
        return;
    }
    clip.SetData(std::move(samples), shape[0], shape[2]);
}

void WebSoundLoader::Fetch() {
    if (fetching_) return;
    fetching_ = true;
    // Sounds already started go first (the menu's music), then the rest in content order.
    std::string list;
    for (bool started : {true, false})
        for (const auto& [path, entry] : entries_)
            if (entry.waiting == started) list += path + "\n";
    tandem_sounds_fetch(list.c_str());
}

bool WebSoundLoader::Poll() {
    bool handed = false;
    if (!fetching_) return handed;
    while (char* raw = tandem_sounds_take()) {
        std::string text = TakeString(raw);
        size_t cut = text.find('\n');
        std::string path = text.substr(0, cut);
        auto it = entries_.find(path);
        if (it == entries_.end()) continue;
        Entry& entry = it->second;
        entry.done = true;
        entry.arrived = cut == std::string::npos;
        if (!entry.arrived && cut + 1 < text.size())
            Log::Warning("cannot load sound " + path + ": " + text.substr(cut + 1) +
                         "; that sound stays silent");
        if (!entry.waiting || !entry.clip) continue;
        entry.clip->Prepare();
        handed = true;
    }
    return handed;
}

}  // namespace engine
