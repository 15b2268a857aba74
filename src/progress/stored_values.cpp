/*
 * Finds the game's store and reads typed values from it, turning an absent or unusable value into
 * a default or an empty result. The readers take the store as const and ask its NoteUnusable
 * before they warn.
 */
#include "progress/stored_values.hpp"

#include "core/list_wrapper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/storage/memory_store.hpp"

namespace tandem {

engine::KeyValueStore& GameStore(engine::Engine& engine) {
    if (auto* store = engine.Find<engine::KeyValueStore>()) return *store;
    engine::Log::Warning("no save store was set up; progress of this run is kept in memory only");
    return engine.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
}

int32_t StoredInt(const engine::KeyValueStore& store, std::string_view key, int32_t fallback) {
    if (auto value = store.GetInt(key)) return *value;
    // An absent key is normal and stays silent; HasKey is tested first so that NoteUnusable is
    // asked only about a key that exists.
    if (store.HasKey(key) && store.NoteUnusable(key))
        engine::Log::Warning("saved value \"" + std::string(key) + "\" is not an integer; using " +
                             std::to_string(fallback));
    return fallback;
}

std::optional<std::vector<std::string>> StoredList(const engine::KeyValueStore& store,
                                                   std::string_view key) {
    if (!store.HasKey(key)) return std::nullopt;
    // Stands as the reason when GetString gives nothing; FromJson can replace it with its own.
    std::string problem = "it is not a string";
    if (auto text = store.GetString(key))
        if (auto list = ListWrapper::FromJson(*text, &problem)) return list->items();
    if (store.NoteUnusable(key))
        engine::Log::Warning("saved value \"" + std::string(key) + "\" cannot be read (" + problem +
                             "); using the default");
    return std::nullopt;
}

}  // namespace tandem
