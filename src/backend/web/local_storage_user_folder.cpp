/*
 * Keeps the bytes as base64 text, since localStorage holds strings. The JavaScript helpers do the
 * storage work and catch what the browser throws, so a blocked or full storage reaches C++ as an
 * empty list, a null, a zero or a reason string. What they return by pointer comes from _malloc,
 * and the methods copy it and then free it. Names must pass IsValidName before KeyOf makes an item
 * key of them.
 */
#include "backend/web/local_storage_user_folder.hpp"

#include <emscripten.h>

#include <cstdlib>

#include "engine/log.hpp"

// clang-format off
// The names after `prefix` of every item, one a line, as a new C string.
EM_JS(char*, tandem_folder_list, (const char* prefix), {
    const p = UTF8ToString(prefix);
    let names = [];
    try { names = Object.keys(localStorage).filter((k) => k.startsWith(p)).map((k) => k.substring(p.length)); }
    catch (e) { console.warn("tandem: the page's storage cannot be read: " + e); }
    const text = names.join("\n");
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// The bytes of item `key` (a new buffer, its length in *size), or 0 when there is none or it
// is not base64.
EM_JS(uint8_t*, tandem_folder_read, (const char* key, int* size), {
    let bytes = null;
    try {
        const text = localStorage.getItem(UTF8ToString(key));
        if (text === null) return 0;
        // Text that is not base64 makes atob throw, so a damaged item ends as an unreadable
        // storage does: one warning and null.
        const raw = atob(text);
        bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    } catch (e) {
        console.warn("tandem: " + UTF8ToString(key) + " cannot be read: " + e);
        return 0;
    }
    const out = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, out);
    HEAP32[size >> 2] = bytes.length;
    return out;
});
// Writes `size` bytes at `data` as item `key`; 0, or the reason the storage refused them.
EM_JS(char*, tandem_folder_write, (const char* key, const uint8_t* data, int size), {
    try {
        let raw = "";
        // Each byte becomes an argument of fromCharCode, and engines limit how many a call may
        // take, hence the slices: 20000 bytes go as 8192, 8192 and 3616.
        for (let i = 0; i < size; i += 8192)
            raw += String.fromCharCode.apply(null, HEAPU8.subarray(data + i, data + Math.min(i + 8192, size)));
        localStorage.setItem(UTF8ToString(key), btoa(raw));
        return 0;
    } catch (e) {
        const text = String(e && e.name || e);
        const length = lengthBytesUTF8(text) + 1;
        const out = _malloc(length);
        stringToUTF8(text, out, length);
        return out;
    }
});
EM_JS(int, tandem_folder_remove, (const char* key), {
    try {
        const k = UTF8ToString(key);
        // removeItem is silent about a missing key, so this lookup is what lets Remove answer
        // false when there was no such file.
        if (localStorage.getItem(k) === null) return 0;
        localStorage.removeItem(k);
        return 1;
    } catch (e) { return 0; }
});
// clang-format on

namespace engine {
namespace {

std::string KeyOf(std::string_view name) {
    return std::string(LocalStorageUserFolder::kPrefix) + std::string(name);
}

}  // namespace

std::vector<std::string> LocalStorageUserFolder::List() const {
    char* text = tandem_folder_list(kPrefix);
    std::string all = text ? text : "";
    std::free(text);
    std::vector<std::string> names;
    size_t start = 0;
    // An empty list must not enter the loop, or it would yield one empty name. For "a\nb" (size 3)
    // start goes 0, 2, 4 and the loop ends after "b".
    while (start <= all.size() && !all.empty()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::string name = all.substr(start, end - start);
        if (IsValidName(name)) names.push_back(std::move(name));
        start = end + 1;
    }
    SortNames(names);
    return names;
}

std::optional<std::vector<uint8_t>> LocalStorageUserFolder::Read(std::string_view name) const {
    if (!IsValidName(name)) return std::nullopt;
    int size = 0;
    uint8_t* data = tandem_folder_read(KeyOf(name).c_str(), &size);
    // An empty file comes back as a one-byte buffer with size 0, so null means only missing or
    // unreadable.
    if (!data) return std::nullopt;
    std::vector<uint8_t> bytes(data, data + size);
    std::free(data);
    return bytes;
}

bool LocalStorageUserFolder::Write(std::string_view name, std::span<const uint8_t> bytes) {
    if (!IsValidName(name)) return UserFolder::Write(name, bytes);  // warns and refuses
    const std::string key = KeyOf(name);
    char* problem = tandem_folder_write(key.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    if (!problem) return true;
    Log::Warning("the page's storage " + key + " cannot be written (" + std::string(problem) + ")");
    std::free(problem);
    return false;
}

bool LocalStorageUserFolder::Remove(std::string_view name) {
    if (!IsValidName(name)) return false;
    return tandem_folder_remove(KeyOf(name).c_str()) != 0;
}

}  // namespace engine
