// A save file on disk, whatever a crash, a full disk or a curious player left in it: read as a
// store or refused, then every value read back the way the game reads its options and lists.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "backend/desktop/sqlite_store.hpp"
#include "engine/log.hpp"
#include "fuzz_check.hpp"
#include "progress/stored_values.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = fuzz::ScratchFolder();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const fs::path file = Folder() / "save.sqlite";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    engine::SqliteStore::FileContents read = engine::SqliteStore::ReadFile(file.string());
    if (read.status == engine::SqliteStore::ReadStatus::NotAStore)
        fuzz::Require(!read.problem.empty(), "a refused store says why");
    {
        engine::SqliteStore store(file.string());
        for (const engine::StoredEntry& entry : store.Entries()) {
            tandem::StoredInt(store, entry.key, 0);
            tandem::StoredList(store, entry.key);
        }
        store.SetInt("fuzz", 1);
        fuzz::Require(store.GetInt("fuzz") == 1, "a written value reads back");
    }
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Folder()))
        fs::remove_all(entry.path(), ignored);
    return 0;
}
