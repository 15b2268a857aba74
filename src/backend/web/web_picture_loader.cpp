#include "backend/web/web_picture_loader.hpp"

#include <emscripten.h>

#include <cstdlib>

#include "engine/assets.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/log.hpp"

// clang-format off
// Fetches each picture the file `list` names (relative to the page once the leading "/" is
// dropped) and writes it over its stand-in; each outcome joins `done` as it comes.
EM_JS(void, tandem_pictures_fetch, (const char* list), {
    const P = Module.tandemPictures = {done: []};
    let paths = [];
    try { paths = FS.readFile(UTF8ToString(list), {encoding: "utf8"}).split("\n"); } catch (e) {}
    for (const path of paths) {
        if (!path) continue;
        fetch(path.substring(1))
            .then((response) => {
                if (!response.ok) throw new Error("the page's server answered " + response.status);
                return response.arrayBuffer();
            })
            .then((bytes) => { FS.writeFile(path, new Uint8Array(bytes)); P.done.push([path, null]); })
            .catch((e) => P.done.push([path, String(e && e.message || e)]));
    }
});
// The next finished picture as "PATH" (written) or "PATH\nREASON" (not), a new C string; null
// when none is waiting.
EM_JS(char*, tandem_pictures_take, (), {
    const P = Module.tandemPictures;
    if (!P || P.done.length === 0) return 0;
    const next = P.done.shift(), path = next[0], problem = next[1];
    const text = problem === null ? path : path + "\n" + problem;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

namespace engine {

WebPictureLoader::WebPictureLoader(Assets& assets, std::string root, std::string list)
    : assets_(assets), root_(std::move(root) + "/"), list_(std::move(list)) {}

void WebPictureLoader::Fetch() {
    if (fetching_) return;
    fetching_ = true;
    tandem_pictures_fetch(list_.c_str());
}

void WebPictureLoader::Reload(const std::string& path) {
    if (!path.starts_with(root_)) return;
    std::string relative = path.substr(root_.size());
    for (Sprite* sprite : assets_.All<Sprite>())
        if (sprite->name().ends_with(relative)) sprite->Reload();
}

bool WebPictureLoader::Poll() {
    bool reloaded = false;
    if (!fetching_) return reloaded;
    while (char* raw = tandem_pictures_take()) {
        std::string text = raw;
        std::free(raw);
        size_t cut = text.find('\n');
        std::string path = text.substr(0, cut);
        if (cut != std::string::npos) {
            Log::Warning("cannot load picture " + path + ": " + text.substr(cut + 1) +
                         "; it stays empty");
            continue;
        }
        Reload(path);
        reloaded = true;
    }
    return reloaded;
}

}  // namespace engine
