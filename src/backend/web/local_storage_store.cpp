#include "backend/web/local_storage_store.hpp"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>

#include "engine/log.hpp"

// clang-format off
EM_JS(int, tandem_store_count, (const char* prefix), {
    const p = UTF8ToString(prefix);
    try {
        Module.tandemStoreKeys = Object.keys(localStorage).filter(k => k.startsWith(p)).sort();
    } catch (e) {
        Module.tandemStoreKeys = [];
        return -1;
    }
    return Module.tandemStoreKeys.length;
});
// The i-th key found by the last count (without its prefix) or its raw value, as a new C string.
EM_JS(char*, tandem_store_item, (const char* prefix, int index, int value), {
    const key = Module.tandemStoreKeys[index];
    const text = value ? (localStorage.getItem(key) || "") : key.substring(UTF8ToString(prefix).length);
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(void, tandem_store_begin, (), { Module.tandemStoreWrites = []; });
// A write of the batch: a raw value, or null (the key is removed).
EM_JS(void, tandem_store_put, (const char* key, const char* raw), {
    Module.tandemStoreWrites.push([UTF8ToString(key), raw ? UTF8ToString(raw) : null]);
});
// Writes the batch (after removing every key of the prefix when `clear`); on a refusal puts back
// what was there and returns the reason.
EM_JS(char*, tandem_store_commit, (const char* prefix, int clear), {
    const p = UTF8ToString(prefix);
    const before = [];
    try {
        if (clear) {
            for (const k of Object.keys(localStorage)) {
                if (!k.startsWith(p)) continue;
                before.push([k, localStorage.getItem(k)]);
                localStorage.removeItem(k);
            }
        }
        for (const write of Module.tandemStoreWrites) {
            before.push([write[0], localStorage.getItem(write[0])]);
            if (write[1] === null) localStorage.removeItem(write[0]); else localStorage.setItem(write[0], write[1]);
        }
        return 0;
    } catch (e) {
        try {
            for (const old of before.reverse()) {
                if (old[1] === null) localStorage.removeItem(old[0]); else localStorage.setItem(old[0], old[1]);
            }
        } catch (ignored) {}
        const text = String(e && e.name || e);
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    }
});
// clang-format on

namespace engine {
namespace {

std::string TakeString(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

std::string Encode(const StoredValue& value) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) return "i:" + std::to_string(*i);
    return "s:" + std::get<std::string>(value);
}

std::optional<StoredValue> Decode(const std::string& raw) {
    if (raw.starts_with("s:")) return StoredValue(raw.substr(2));
    if (!raw.starts_with("i:")) return std::nullopt;
    int32_t value = 0;
    const char* end = raw.data() + raw.size();
    auto [stop, ec] = std::from_chars(raw.data() + 2, end, value);
    if (ec != std::errc() || stop != end) return std::nullopt;
    return StoredValue(value);
}

}  // namespace

LocalStorageStore::LocalStorageStore(std::string prefix) : prefix_(std::move(prefix)) {}

LocalStorageStore::~LocalStorageStore() {
    SaveOpenTransaction();
}

void LocalStorageStore::Load(ValueMap& values) const {
    int count = tandem_store_count(prefix_.c_str());
    if (count < 0) return WriteFailed("the page's storage cannot be read");
    for (int i = 0; i < count; ++i) {
        std::string key = TakeString(tandem_store_item(prefix_.c_str(), i, 0));
        std::string raw = TakeString(tandem_store_item(prefix_.c_str(), i, 1));
        if (std::optional<StoredValue> value = Decode(raw))
            values.insert_or_assign(key, std::move(*value));
        else
            Log::Warning("the stored value of " + key + " is not one the game writes; left out");
    }
}

void LocalStorageStore::WriteFailed(const std::string& problem) const {
    if (!writeFailed_)
        Log::Warning("cannot use the page's storage (" + problem +
                     "); progress is kept in memory for this visit");
    writeFailed_ = true;
}

bool LocalStorageStore::Save(const Changes& changes) {
    tandem_store_begin();
    for (const std::string& key : changes.keys) {
        auto it = changes.values.find(key);
        std::string full = prefix_ + key;
        if (it == changes.values.end()) {
            tandem_store_put(full.c_str(), nullptr);
        } else {
            std::string raw = Encode(it->second);
            tandem_store_put(full.c_str(), raw.c_str());
        }
    }
    std::string problem = TakeString(tandem_store_commit(prefix_.c_str(), changes.cleared));
    if (problem.empty()) return true;
    WriteFailed(problem);
    return false;
}

}  // namespace engine
