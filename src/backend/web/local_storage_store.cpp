#include "backend/web/local_storage_store.hpp"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>

#include "backend/web/web_runner.hpp"
#include "engine/log.hpp"

// clang-format off
// Reads the store named `whole` (else the per-key items under `prefix`) into a sorted list of
// [key, raw value]; returns its length, -1 when the storage cannot be used at all, and keeps
// what was read, the per-key items to remove and any problem in Module.tandemStore.
EM_JS(int, tandem_store_load, (const char* whole, const char* prefix), {
    const item = UTF8ToString(whole), p = UTF8ToString(prefix);
    const S = Module.tandemStore = {entries: [], legacy: [], problem: ""};
    try {
        for (const k of Object.keys(localStorage)) if (k.startsWith(p)) S.legacy.push(k);
        const text = localStorage.getItem(item);
        if (text !== null) {
            let saved = null;
            try { saved = JSON.parse(text); } catch (e) {}
            if (saved && typeof saved === "object" && !Array.isArray(saved)) {
                for (const pair of Object.entries(saved)) if (typeof pair[1] === "string") S.entries.push(pair);
                S.entries.sort((a, b) => a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0);
                return S.entries.length;
            }
            const aside = item + ".broken-" + new Date().toISOString();
            try { localStorage.setItem(aside, text); localStorage.removeItem(item); S.problem = "kept as " + aside; }
            catch (e) { S.problem = "left as it is (no room to keep a copy)"; }
        }
        S.entries = S.legacy.map((k) => [k.substring(p.length), localStorage.getItem(k) || ""]);
        return S.entries.length;
    } catch (e) {
        S.problem = String(e && e.name || e);
        return -1;
    }
});
// The problem met by the last load, as a new C string ("" when none).
EM_JS(char*, tandem_store_problem, (), {
    const text = Module.tandemStore.problem;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// The i-th key read (or its raw value), as a new C string.
EM_JS(char*, tandem_store_item, (int index, int value), {
    const text = Module.tandemStore.entries[index][value ? 1 : 0];
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(void, tandem_store_begin, (), { Module.tandemStore.next = {}; });
EM_JS(void, tandem_store_put, (const char* key, const char* raw), {
    Module.tandemStore.next[UTF8ToString(key)] = UTF8ToString(raw);
});
// Writes the store put since the last begin as the one item `whole`, then removes the per-key
// items an earlier build left; returns 0, or the reason the storage refused it.
EM_JS(char*, tandem_store_commit, (const char* whole), {
    const S = Module.tandemStore;
    try {
        localStorage.setItem(UTF8ToString(whole), JSON.stringify(S.next));
    } catch (e) {
        const text = String(e && e.name || e);
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    }
    try { for (const k of S.legacy) localStorage.removeItem(k); } catch (e) {}
    S.legacy = [];
    return 0;
});
// The page's notice that progress cannot be kept, in the player's language (`language`: its
// place in the game's list, -1 when not known).
EM_JS(void, tandem_store_notice, (int language), {
    if (Module.tandemNotice) Module.tandemNotice("progressNotKept", language);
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

// The item holding the whole store: the prefix without its closing slash.
std::string WholeItem(const std::string& prefix) {
    return prefix.ends_with('/') ? prefix.substr(0, prefix.size() - 1) : prefix;
}

}  // namespace

LocalStorageStore::LocalStorageStore(std::string prefix) : prefix_(std::move(prefix)) {}

LocalStorageStore::~LocalStorageStore() {
    SaveOpenTransaction();
}

void LocalStorageStore::Load(ValueMap& values) const {
    std::string whole = WholeItem(prefix_);
    int count = tandem_store_load(whole.c_str(), prefix_.c_str());
    std::string problem = TakeString(tandem_store_problem());
    if (count < 0) return WriteFailed("the page's storage cannot be read: " + problem, values);
    if (!problem.empty())
        Log::Warning("the saved progress " + whole + " is not a store the game writes; " + problem +
                     ", and play starts from what else is stored");
    for (int i = 0; i < count; ++i) {
        std::string key = TakeString(tandem_store_item(i, 0));
        std::string raw = TakeString(tandem_store_item(i, 1));
        if (std::optional<StoredValue> value = Decode(raw))
            values.insert_or_assign(key, std::move(*value));
        else
            Log::Warning("the stored value of " + key + " is not one the game writes; left out");
    }
}

void LocalStorageStore::WriteFailed(const std::string& problem, const ValueMap& values) const {
    if (writeFailed_) return;
    writeFailed_ = true;
    Log::Warning("cannot use the page's storage (" + problem +
                 "); progress is kept in memory for this visit");
    auto language = values.find(kStoredLanguageKey);
    const int32_t* index =
        language == values.end() ? nullptr : std::get_if<int32_t>(&language->second);
    tandem_store_notice(index ? *index : -1);
}

bool LocalStorageStore::Save(const Changes& changes) {
    tandem_store_begin();
    for (const auto& [key, value] : changes.values) {
        std::string raw = Encode(value);
        tandem_store_put(key.c_str(), raw.c_str());
    }
    std::string problem = TakeString(tandem_store_commit(WholeItem(prefix_).c_str()));
    if (problem.empty()) return true;
    WriteFailed(problem, changes.values);
    return false;
}

}  // namespace engine
