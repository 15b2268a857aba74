#include "backend/web/web_sound_loader.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/assets.hpp"
#include "engine/audio/clip_decoder.hpp"
#include "engine/log.hpp"

// clang-format off
// Fetches every file of the list (one path a line, relative to the page once its leading "/" is
// dropped) and keeps its bytes; each outcome joins `done` in the order they come. Without
// WebAudio nothing is fetched: nothing could be heard.
EM_JS(void, tandem_sounds_fetch, (const char* list), {
    const S = Module.tandemSounds = {fetched: new Map(), done: []};
    const context = Module.tandemAudio && Module.tandemAudio.context;
    for (const path of UTF8ToString(list).split("\n")) {
        if (!path) continue;
        if (!context) { S.done.push([path, ""]); continue; }
        fetch(path.startsWith("/") ? path.substring(1) : path)
            .then((response) => {
                if (!response.ok) throw new Error("the page's server answered " + response.status);
                return response.arrayBuffer();
            })
            .then((bytes) => { S.fetched.set(path, new Uint8Array(bytes)); S.done.push([path, null]); })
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
// The size in bytes of the fetched file.
EM_JS(int, tandem_sound_size, (const char* path), {
    return Module.tandemSounds.fetched.get(UTF8ToString(path)).length;
});
// Writes the fetched file at `bytes` and lets the page forget it.
EM_JS(void, tandem_sound_take_bytes, (const char* path, char* bytes), {
    const key = UTF8ToString(path);
    HEAPU8.set(Module.tandemSounds.fetched.get(key), bytes);
    Module.tandemSounds.fetched.delete(key);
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
    std::string bytes(size_t(std::max(tandem_sound_size(path.c_str()), 0)), '\0');
    tandem_sound_take_bytes(path.c_str(), bytes.data());
    std::string why;
    if (!FillClip(std::move(bytes), path, clip, why))
        Log::Warning("cannot load sound " + path + ": " + why + "; that sound stays silent");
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
