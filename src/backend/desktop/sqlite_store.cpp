#include "backend/desktop/sqlite_store.hpp"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "backend/desktop/data_folder.hpp"
#include "backend/desktop/sqlite_store_table.hpp"
#include "engine/file_reader.hpp"
#include "engine/log.hpp"
#include "engine/printable_text.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Largest save file: a store holds a few hundred keys, and all of them are read into memory.
constexpr unsigned long long kMaxStoreBytes = 64'000'000;

// Why the file at `path`, which exists, cannot be a store before SQLite is let near it (a
// folder, a device or pipe that opening would block on or a rename would move, a huge file),
// or "" when it may be one. The file is looked at, never opened.
std::string FileProblem(const std::string& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (ec) return ec.message();
    if (fs::is_directory(status)) return "it is a folder, not a file";
    if (!fs::is_regular_file(status))
        return "it is not an ordinary file but a device, pipe or socket";
    uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > kMaxStoreBytes)
        return "it is " + ByteCountText(size) + ", larger than a save store can be (at most " +
               ByteCountText(kMaxStoreBytes) + ")";
    return "";
}

using store_table::Exec;
using store_table::Problem;

// A database opened and its table read.
struct Opened {
    sqlite3* db = nullptr;       // null when it could not be opened or read
    store_table::Loaded loaded;  // the values, or why they cannot be read
};

// Opens the existing file `name` with `flags` and reads the table; closes it again on failure.
// `queryOnly`: nothing is written, though the connection may write.
Opened OpenAndLoad(const std::string& name, int flags, bool queryOnly = false) {
    Opened out;
    if (sqlite3_open_v2(name.c_str(), &out.db, flags, nullptr) != SQLITE_OK) {
        out.loaded.problem = Problem(out.db);
    } else {
        sqlite3_busy_timeout(out.db, 2000);
        if (queryOnly) Exec(out.db, "PRAGMA query_only=1");
        out.loaded = store_table::Load(out.db);
    }
    if (!out.loaded.problem.empty()) {
        sqlite3_close_v2(out.db);
        out.db = nullptr;
    }
    return out;
}

// `path` as a URI that opens it as a file no one changes: '?', '#' and '%' escaped.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c != '?' && c != '#' && c != '%') {
            uri += c;
            continue;
        }
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
        uri += hex;
    }
    return uri + "?immutable=1";
}

// Opens `path` read-only after a read-write open failed for a reason other than its content:
// as a shared reader, or, where SQLite cannot keep its journal index beside the file (a
// read-only folder, a full disk), as a file no one changes. The latter only when no journal
// holds commits not yet in the file, since that way of reading would not see them.
Opened OpenReadOnly(const std::string& path) {
    Opened shared = OpenAndLoad(path, SQLITE_OPEN_READONLY);
    if (shared.db || shared.loaded.broken) return shared;
    std::error_code ec;
    uintmax_t journal = fs::file_size(path + "-wal", ec);
    if (!ec && journal > 0) return shared;
    Opened fixed = OpenAndLoad(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return fixed.db || fixed.loaded.broken ? std::move(fixed) : std::move(shared);
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

std::vector<StoredEntry> Sorted(const std::map<std::string, StoredValue, std::less<>>& values) {
    std::vector<StoredEntry> out;
    out.reserve(values.size());
    for (const auto& [key, value] : values) out.push_back({key, value});
    return out;
}

}  // namespace

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
    SaveOpenTransaction();
    CloseDatabase();
}

std::string SqliteStore::DefaultPath() {
    return (GameDataFolder() / "save.sqlite").string();
}

void SqliteStore::CloseDatabase() const {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqliteStore::OpenDatabase(bool create) {
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string problem = Problem(db_);
        CloseDatabase();
        WriteFailed("cannot open it: " + problem);
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    return true;
}

void SqliteStore::UseJournal() const {
    Exec(db_, "PRAGMA journal_mode=WAL");
    Exec(db_, "PRAGMA synchronous=FULL");
}

void SqliteStore::MoveAside(const std::string& problem) const {
    CloseDatabase();
    std::string aside = path_ + ".broken-" + UtcStamp();
    for (int n = 1; fs::exists(aside); ++n)
        aside = path_ + ".broken-" + UtcStamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        readOnly_ = true;  // never written into: it stays as it was found
        writeFailed_ = true;
        Log::Warning("the save file " + path_ + " is not a readable store (" + problem +
                     ") and cannot be moved aside (" + ec.message() +
                     "); progress is kept in memory for this run");
        return;
    }
    for (const char* extra : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path_ + extra)) fs::rename(path_ + extra, aside + extra, ignored);
    }
    Log::Warning("the save file " + path_ + " is not a readable store (" + problem + "); kept as " +
                 aside + ", starting a fresh store");
}

void SqliteStore::Load(ValueMap& values) const {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    if (std::string problem = FileProblem(path_); !problem.empty()) return WriteFailed(problem);
    Opened opened = OpenAndLoad(path_, SQLITE_OPEN_READWRITE);
    std::string unwritable;
    if (opened.db && sqlite3_db_readonly(opened.db, "main") == 1) {
        unwritable = "the file is read-only";
    } else if (!opened.db && !opened.loaded.broken) {
        unwritable = opened.loaded.problem;
        opened = OpenReadOnly(path_);
    }
    if (opened.loaded.broken) return MoveAside(opened.loaded.problem);
    if (!opened.db) return WriteFailed("cannot read it: " + opened.loaded.problem);
    values = std::move(opened.loaded.values);
    db_ = opened.db;
    if (unwritable.empty()) return UseJournal();
    // The progress stands; writes stay in memory. Said once, here, rather than at each save.
    CloseDatabase();
    readOnly_ = true;
    writeFailed_ = true;
    Log::Warning("the save file " + path_ + " cannot be written (" + unwritable +
                 "); progress is read from it but will not be saved in this run");
}

void SqliteStore::OpenForWrites() {
    std::error_code ec;
    bool exists = fs::exists(path_, ec);
    if (exists) {
        if (std::string problem = FileProblem(path_); !problem.empty()) return WriteFailed(problem);
    } else {
        fs::path folder = fs::path(path_).parent_path();
        if (!folder.empty()) fs::create_directories(folder, ec);
    }
    if (OpenDatabase(!exists)) UseJournal();
}

void SqliteStore::WriteFailed(const std::string& problem) const {
    if (!writeFailed_)
        Log::Warning("cannot use the save file " + path_ + " (" + problem +
                     "); progress is kept in memory for this run");
    writeFailed_ = true;
}

bool SqliteStore::Save(const Changes& changes) {
    if (readOnly_) return false;  // said when the file was read: nothing is saved this run
    // Clearing a store that was never written needs no file.
    std::error_code ec;
    if (!db_ && changes.keys.empty() && !fs::exists(path_, ec)) return true;
    if (!db_) OpenForWrites();
    if (!db_) return false;  // OpenForWrites has said why
    if (!inTransaction_ && !Exec(db_, "BEGIN IMMEDIATE")) {
        WriteFailed(Problem(db_));
        return false;
    }
    inTransaction_ = false;  // ended below, by COMMIT or ROLLBACK
    auto fail = [this](const std::string& problem) {
        Exec(db_, "ROLLBACK");
        WriteFailed(problem);
        return false;
    };
    if (std::string problem = store_table::Prepare(db_); !problem.empty()) return fail(problem);
    if (changes.cleared)
        if (std::string problem = store_table::EraseAll(db_); !problem.empty())
            return fail(problem);
    for (const std::string& key : changes.keys) {
        auto it = changes.values.find(key);
        std::string problem = it != changes.values.end() ? store_table::Write(db_, key, it->second)
                                                         : store_table::Erase(db_, key);
        if (!problem.empty()) return fail(problem);
    }
    if (!Exec(db_, "COMMIT")) return fail(Problem(db_));
    return true;
}

std::optional<SqliteStore::ValueMap> SqliteStore::Latest() {
    if (readOnly_) return std::nullopt;
    std::error_code ec;
    if (!db_ && fs::exists(path_, ec)) OpenForWrites();  // another game may have made it
    if (!db_) return std::nullopt;
    if (!Exec(db_, "BEGIN IMMEDIATE")) return std::nullopt;
    inTransaction_ = true;
    // Read quietly: what is wrong with a row was said when the file was first read.
    store_table::Loaded loaded = store_table::Load(db_, /*quiet=*/true);
    if (!loaded.problem.empty()) return std::nullopt;
    return std::move(loaded.values);
}

void SqliteStore::EndTransaction() {
    if (!inTransaction_) return;
    Exec(db_, "ROLLBACK");  // nothing was written
    inTransaction_ = false;
}

SqliteStore::FileContents SqliteStore::ReadFile(const std::string& path) {
    FileContents out;
    std::error_code ec;
    if (!fs::exists(path, ec)) return out;
    if (std::string problem = FileProblem(path); !problem.empty()) {
        out.status = ReadStatus::NotAStore;
        out.problem = problem;
        return out;
    }
    // Read-write when allowed, so a journal left by a killed game is rolled in; nothing else is
    // written (query_only). Read-only otherwise.
    Opened opened = OpenAndLoad(path, SQLITE_OPEN_READWRITE, /*queryOnly=*/true);
    if (!opened.db && !opened.loaded.broken) opened = OpenReadOnly(path);
    sqlite3_close_v2(opened.db);
    if (!opened.loaded.problem.empty()) {
        out.status = ReadStatus::NotAStore;
        out.problem = opened.loaded.problem;
        return out;
    }
    out.status = ReadStatus::Ok;
    out.entries = Sorted(opened.loaded.values);
    return out;
}

}  // namespace engine
