#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class KeyValueStore;
}  // namespace engine

namespace tandem {

// The game's store: the one the backend installed, else an in-memory one (with a warning), so
// reads and writes never fail for want of a store.
engine::KeyValueStore& GameStore(engine::Engine& engine);

// An integer of the store, or `fallback` when the key is absent. A key holding something else
// (a string where an integer belongs) also gives `fallback`, with one warning naming the key;
// the stored value is left as it is.
int32_t StoredInt(const engine::KeyValueStore& store, std::string_view key, int32_t fallback);
// A string list stored as {"items":[...]}: nothing when absent; nothing with a warning naming the
// key when it cannot be parsed.
std::optional<std::vector<std::string>> StoredList(const engine::KeyValueStore& store,
                                                   std::string_view key);

}  // namespace tandem
