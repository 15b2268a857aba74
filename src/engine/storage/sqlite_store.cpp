/*
 * Keeps the store in a one-table SQLite file with a full copy in memory. EnsureOpen loads the
 * table into values_ at the first attempt and moves a damaged or foreign file aside; Flush opens
 * or creates the file when needed and writes the keys named in pending_ in one database
 * transaction. When the file cannot be used a warning is logged and the values in memory carry on.
 * ReadFile inspects a path on a connection of its own, sharing only the file checks and LoadTable
 * with the store.
 */
#include "engine/storage/sqlite_store.hpp"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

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
    // status follows symbolic links, so a link to an ordinary file passes.
    fs::file_status status = fs::status(path, ec);
    if (ec) return ec.message();
    if (fs::is_directory(status)) return "it is a folder, not a file";
    if (!fs::is_regular_file(status))
        return "it is not an ordinary file but a device, pipe or socket";
    uintmax_t size = fs::file_size(path, ec);
    // Only a known size above the limit rejects the file; a failed size query does not.
    if (!ec && size > kMaxStoreBytes)
        return "it is " + ByteCountText(size) + ", larger than a save store can be (at most " +
               ByteCountText(kMaxStoreBytes) + ")";
    return "";
}

// The SQL texts below spell this name out, so a change here has to be repeated in each of them.
constexpr const char* kTable = "tandem_store";

// A prepared statement that finalises itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        // On failure SQLite leaves stmt_ null, which sqlite3_finalize accepts, so the destructor
        // needs no test.
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }
    void BindText(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before
        // the statement runs.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    // Integers are stored as INTEGER and strings as TEXT; LoadTable tells the two kinds apart by
    // that storage type.
    void BindValue(int index, const StoredValue& value) {
        if (const int32_t* i = std::get_if<int32_t>(&value))
            sqlite3_bind_int64(stmt_, index, *i);
        else
            BindText(index, std::get<std::string>(value));
    }
    // Runs a statement that returns no rows; true on success.
    bool Run() {
        int rc = sqlite3_step(stmt_);
        // Resetting and clearing make the statement ready for the next key. The outcome is taken
        // from the step, before these calls.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE;
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Problem(sqlite3* db) {
    // The message belongs to the latest call on the connection, so fetch it before making another.
    // The handle is null when SQLite could not even allocate one.
    return db ? sqlite3_errmsg(db) : "cannot open";
}

bool IsBrokenCode(int code) {
    // Extended codes keep the primary code in their low 8 bits: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Reads the store's table into `out`. Returns an empty string on success, else the problem;
// `broken` tells whether the problem is the file's content (rather than, say, permissions).
std::string LoadTable(sqlite3* db, std::map<std::string, StoredValue, std::less<>>& out,
                      bool& broken) {
    broken = false;
    {
        // Opening a database does not yet read its content, so a file that is no database first
        // shows itself here, in the prepare or in the step.
        Statement check(db, "PRAGMA quick_check");
        if (!check.ok()) {
            broken = IsBrokenCode(sqlite3_extended_errcode(db));
            return Problem(db);
        }
        int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) {
            broken = IsBrokenCode(sqlite3_extended_errcode(db));
            return Problem(db);
        }
        std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        // A sound database answers with the single row "ok"; otherwise the first row describes a
        // problem, which is enough for the message.
        if (verdict != "ok") {
            broken = true;
            return "damaged (" + verdict + ")";
        }
    }
    // Other tables beside ours are tolerated. A file with only foreign tables is reported as
    // broken, so that EnsureOpen moves it aside instead of writing into it.
    bool hasTable = false, hasOthers = false;
    {
        Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
        if (!tables.ok()) {
            broken = IsBrokenCode(sqlite3_extended_errcode(db));
            return Problem(db);
        }
        while (sqlite3_step(tables.get()) == SQLITE_ROW) {
            std::string name = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
            (name == kTable ? hasTable : hasOthers) = true;
        }
    }
    if (!hasTable) {
        if (!hasOthers) return "";  // an empty database: the table comes with the first write
        broken = true;
        return "a database of something else (no table " + std::string(kTable) + ")";
    }
    Statement rows(db, "SELECT key, value FROM tandem_store");
    if (!rows.ok()) {
        broken = true;
        return "its table has the wrong shape (" + Problem(db) + ")";
    }
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        auto* keyText = sqlite3_column_text(rows.get(), 0);
        if (!keyText) continue;
        std::string key = reinterpret_cast<const char*>(keyText);
        // The type has to be read before the value: the column functions may convert the value,
        // after which its type is undefined.
        int type = sqlite3_column_type(rows.get(), 1);
        sqlite3_int64 number = sqlite3_column_int64(rows.get(), 1);
        // 2147483647 is accepted; 2147483648 does not fit, so its key is left out with the warning
        // below.
        if (type == SQLITE_INTEGER && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            out[key] = static_cast<int32_t>(number);
        } else if (type == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
            // The byte count is passed along so that text containing zero bytes is not cut short.
            out[key] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(rows.get(), 1)));
        } else {
            Log::Warning("save store: key \"" + PrintableText(key) +
                         "\" holds neither a 32-bit integer nor text; it is ignored");
        }
    }
    // Any end but SQLITE_DONE means that reading stopped early. `out` may then hold part of the
    // table, and both callers discard it.
    if (rc != SQLITE_DONE) {
        broken = IsBrokenCode(sqlite3_extended_errcode(db));
        return Problem(db);
    }
    return "";
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    // The format has no colons or spaces, so it fits in a file name; its 16 characters and the
    // terminator fit the buffer.
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

std::vector<StoredEntry> Sorted(const std::map<std::string, StoredValue, std::less<>>& values) {
    std::vector<StoredEntry> out;
    out.reserve(values.size());
    // A std::map is walked in key order, so a plain copy is already sorted.
    for (const auto& [key, value] : values) out.push_back({key, value});
    return out;
}

}  // namespace

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
    // A transaction still open at destruction is treated as committed: its writes are flushed
    // before the connection closes.
    if (transactionDepth_ > 0) {
        transactionDepth_ = 0;
        Flush();
    }
    CloseDatabase();
}

std::string SqliteStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // An unset, empty or relative XDG_DATA_HOME falls back to HOME, and without HOME to the
    // working directory.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "tandem" / "save.sqlite").string();
}

void SqliteStore::CloseDatabase() const {
    if (db_) sqlite3_close_v2(db_);
    // A null db_ is how EnsureOpen and Flush recognise that there is no connection.
    db_ = nullptr;
}

bool SqliteStore::OpenDatabase(bool create) const {
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // hence the text is copied first.
        std::string problem = Problem(db_);
        CloseDatabase();
        WriteFailed("cannot open it: " + problem);
        return false;
    }
    // Wait up to 2 seconds for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    return true;
}

void SqliteStore::MoveAside(const std::string& problem) const {
    // The connection is closed first, so the file is not renamed underneath it.
    CloseDatabase();
    std::string aside = path_ + ".broken-" + UtcStamp();
    // Two files set aside within the same second would share a name; the later one gets "-1", "-2"
    // and so on.
    for (int n = 1; fs::exists(aside); ++n)
        aside = path_ + ".broken-" + UtcStamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        // Set directly because the message below takes the place of WriteFailed's, which then
        // stays silent.
        writeFailed_ = true;
        Log::Warning("the save file " + path_ + " is not a readable store (" + problem +
                     ") and cannot be moved aside (" + ec.message() +
                     "); progress is kept in memory for this run");
        return;
    }
    // SQLite finds these side files by the database's name. They must move along, or they would be
    // left lying beside the fresh store.
    for (const char* extra : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path_ + extra)) fs::rename(path_ + extra, aside + extra, ignored);
    }
    Log::Warning("the save file " + path_ + " is not a readable store (" + problem + "); kept as " +
                 aside + ", starting a fresh store");
}

// opened_ records that a first attempt was made, whatever came of it. Calls with `create` false
// therefore try the file once, while those with `create` true try again as long as db_ is null.
void SqliteStore::EnsureOpen(bool create) const {
    if (inMemory_ || db_) return;
    if (opened_ && !create) return;
    std::error_code ec;
    bool exists = fs::exists(path_, ec);
    // A missing file is an empty store, and merely reading must not create it.
    if (!exists && !create) {
        opened_ = true;
        return;
    }
    if (exists) {
        if (std::string problem = FileProblem(path_); !problem.empty()) {
            opened_ = true;
            WriteFailed(problem);
            return;
        }
    }
    if (!exists) {
        fs::path folder = fs::path(path_).parent_path();
        // A failure here is not reported by itself; opening the database then fails and gives the
        // warning.
        if (!folder.empty()) fs::create_directories(folder, ec);
    }
    if (!OpenDatabase(!exists)) {
        opened_ = true;
        return;
    }
    // Only the first attempt loads the table: by a later one values_ may hold newer writes, which
    // loading would overwrite.
    if (exists && !opened_) {
        bool broken = false;
        // Loaded into a local map, so a failure halfway leaves values_ untouched.
        std::map<std::string, StoredValue, std::less<>> loaded;
        std::string problem = LoadTable(db_, loaded, broken);
        if (!problem.empty()) {
            opened_ = true;
            if (broken) {
                MoveAside(problem);
            } else {
                CloseDatabase();
                WriteFailed("cannot read it: " + problem);
            }
            return;
        }
        values_ = std::move(loaded);
    }
    opened_ = true;
    // With synchronous=FULL the write-ahead log is synced at each commit, so a committed save
    // outlasts a power cut.
    Exec(db_, "PRAGMA journal_mode=WAL");
    Exec(db_, "PRAGMA synchronous=FULL");
}

void SqliteStore::WriteFailed(const std::string& problem) const {
    // Later flushes may fail for the same reason, so only the first failure is logged. The flag
    // does not stop Flush from trying again.
    if (!writeFailed_)
        Log::Warning("cannot use the save file " + path_ + " (" + problem +
                     "); progress is kept in memory for this run");
    writeFailed_ = true;
}

// pending_ names the changed keys, not their values: each value is looked up in values_ when
// written, so the latest one wins. Both pending members are emptied only after COMMIT, so a failed
// flush leaves them for the next call to retry.
void SqliteStore::Flush() {
    if (inMemory_) {
        pending_.clear();
        pendingClear_ = false;
        return;
    }
    if (pending_.empty() && !pendingClear_) return;
    // Clearing a store that was never written needs no file.
    std::error_code ec;
    if (!db_ && pending_.empty() && !fs::exists(path_, ec)) {
        pendingClear_ = false;
        return;
    }
    EnsureOpen(true);
    if (!db_) return;  // EnsureOpen has said why
    // The value column has no declared type, so SQLite converts nothing: the string "12" comes
    // back as text, not as an integer.
    if (!Exec(db_,
              "CREATE TABLE IF NOT EXISTS tandem_store (key TEXT PRIMARY KEY NOT NULL, value NOT "
              "NULL) WITHOUT ROWID"))
        return WriteFailed(Problem(db_));
    // IMMEDIATE takes the write lock at once, so a busy database shows up here and not midway
    // through the writes.
    if (!Exec(db_, "BEGIN IMMEDIATE")) return WriteFailed(Problem(db_));
    auto fail = [this] {
        // Fetched before ROLLBACK, which would replace the message.
        std::string problem = Problem(db_);
        Exec(db_, "ROLLBACK");
        WriteFailed(problem);
    };
    // Clearing comes before the keys are written: a clear followed by setting "a" must leave "a"
    // in the table.
    if (pendingClear_ && !Exec(db_, "DELETE FROM tandem_store")) return fail();
    Statement upsert(db_, "INSERT OR REPLACE INTO tandem_store (key, value) VALUES (?1, ?2)");
    Statement erase(db_, "DELETE FROM tandem_store WHERE key = ?1");
    if (!upsert.ok() || !erase.ok()) return fail();
    for (const std::string& key : pending_) {
        auto it = values_.find(key);
        if (it != values_.end()) {
            upsert.BindText(1, key);
            upsert.BindValue(2, it->second);
            if (!upsert.Run()) return fail();
        } else {
            // A pending key that is no longer in values_ was removed, so its row goes too.
            erase.BindText(1, key);
            if (!erase.Run()) return fail();
        }
    }
    if (!Exec(db_, "COMMIT")) return fail();
    pending_.clear();
    pendingClear_ = false;
}

SqliteStore::FileContents SqliteStore::ReadFile(const std::string& path) {
    FileContents out;
    std::error_code ec;
    // A missing file is not a problem: the result keeps its default status and has no entries.
    if (!fs::exists(path, ec)) return out;
    if (std::string problem = FileProblem(path); !problem.empty()) {
        out.status = ReadStatus::NotAStore;
        out.problem = problem;
        return out;
    }
    sqlite3* db = nullptr;
    // Read-write when allowed, so a journal left by a killed game is rolled in; nothing else is
    // written (query_only). Read-only otherwise.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        Exec(db, "PRAGMA query_only=1");
    } else {
        // The handle of a failed open still has to be closed before db is reused for the read-only
        // attempt.
        sqlite3_close_v2(db);
        db = nullptr;
    }
    if (!db && sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        out.status = ReadStatus::NotAStore;
        out.problem = Problem(db);
        sqlite3_close_v2(db);
        return out;
    }
    bool broken = false;
    std::map<std::string, StoredValue, std::less<>> values;
    // `broken` makes no difference here: the file is reported with its problem and never moved.
    std::string problem = LoadTable(db, values, broken);
    sqlite3_close_v2(db);
    if (!problem.empty()) {
        out.status = ReadStatus::NotAStore;
        out.problem = problem;
        return out;
    }
    out.status = ReadStatus::Ok;
    out.entries = Sorted(values);
    return out;
}

}  // namespace engine
