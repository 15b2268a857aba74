/*
 * Chooses where a run keeps its saved values, and lists a save file as text. InstallStore hands
 * the engine one store and, unless the run is headless, a user folder; RunStore needs no engine
 * and reads the file directly. Both fall back to SqliteStore::DefaultPath(), so a listing without
 * a given path shows the file that a windowed run uses by default.
 */
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/commands.hpp"
#include "backend/desktop/desktop_user_folder.hpp"
#include "backend/desktop/sqlite_store.hpp"
#include "engine/engine.hpp"
#include "engine/printable_text.hpp"
#include "engine/storage/memory_store.hpp"

namespace tandem {

void InstallStore(engine::Engine& engine, const Options& options) {
    std::unique_ptr<engine::MemoryStore> store;
    // A given path wins over headless, so a headless run with one still works on that file;
    // without one it gets a MemoryStore and leaves the default file alone.
    if (options.save)
        store = std::make_unique<engine::SqliteStore>(*options.save);
    else if (options.headless)
        store = std::make_unique<engine::MemoryStore>();
    else
        store = std::make_unique<engine::SqliteStore>(engine::SqliteStore::DefaultPath());
    engine.Install<engine::KeyValueStore>(std::move(store));
    // The levels the player made go beside the store; a headless run keeps them in memory.
    if (!options.headless)
        engine.Install<engine::UserFolder>(
            std::make_unique<engine::DesktopUserFolder>(engine::DesktopUserFolder::DefaultPath()));
}

int RunStore(const Options& options) {
    const std::string path = options.save.value_or(engine::SqliteStore::DefaultPath());
    engine::SqliteStore::FileContents contents = engine::SqliteStore::ReadFile(path);
    // A missing file counts as an empty store: nothing is printed and the command succeeds.
    if (contents.status == engine::SqliteStore::ReadStatus::NoFile) return kExitOk;
    if (contents.status == engine::SqliteStore::ReadStatus::NotAStore) {
        std::fprintf(stderr, "tandem: %s is not a save store (%s)\n",
                     engine::PrintablePath(path).c_str(), contents.problem.c_str());
        return kExitBadInput;
    }
    for (const engine::StoredEntry& entry : contents.entries) {
        // Keys and strings are written as JSON strings, so every entry stays on one line.
        std::string key = nlohmann::json(entry.key).dump(-1, ' ', false,
                                                         nlohmann::json::error_handler_t::replace);
        // An entry that is not an int32_t must hold a string, since std::get throws otherwise; a
        // new value type needs its own branch here.
        if (const int32_t* number = std::get_if<int32_t>(&entry.value)) {
            std::printf("%s int %d\n", key.c_str(), *number);
        } else {
            std::string text = nlohmann::json(std::get<std::string>(entry.value))
                                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            std::printf("%s string %s\n", key.c_str(), text.c_str());
        }
    }
    return kExitOk;
}

}  // namespace tandem
