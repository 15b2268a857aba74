#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/key_value_store.hpp"

struct sqlite3;

namespace engine {

// The key-value store in one SQLite file (WAL journal, every commit synced), or in memory.
//
// The file is opened when first needed and created, with its folder, on the first write: a run
// that only reads never creates it. Opening checks the whole file (SQLite's integrity check) and
// the sum each row carries (see sqlite_store_table.hpp). A file that is not a readable store (not
// SQLite, damaged, of a format this SQLite cannot read, or a database of something else) is moved
// aside as FILE.broken-<UTC time>, kept, never deleted; a warning names both paths and a fresh
// store starts. A file that can be read but not written (a read-only file or folder, a full disk)
// is read, with one warning that progress will not be saved; writes then stay in memory. A write
// that fails later logs one warning for the run; play goes on with the values in memory, and the
// next successful commit writes them too. All SQL uses bound parameters.
//
// The whole map is read into memory when the file opens (a store holds a few hundred keys at
// most), so reads never touch the disk. Keys are read by their length, so a key with a NUL byte
// is a key of its own; keys the game does not know are kept as they are.
class SqliteStore : public KeyValueStore {
  public:
    // A store in the file `path`.
    explicit SqliteStore(std::string path);
    // A store that lives in memory only, for tests and runs that keep nothing.
    static std::unique_ptr<SqliteStore> InMemory();
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    Kind KindOf(std::string_view key) const override;
    std::optional<int32_t> GetInt(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteAll() override;
    std::vector<StoredEntry> Entries() const override;
    void BeginTransaction() override;
    void CommitTransaction() override;

    const std::string& path() const { return path_; }
    // True once a write has failed in this run (the warning has been logged).
    bool writeFailed() const { return writeFailed_; }

    // What is in a file, read without creating, moving or changing anything (for `tandem store`).
    enum class ReadStatus { NoFile, NotAStore, Ok };
    struct FileContents {
        ReadStatus status = ReadStatus::NoFile;
        std::vector<StoredEntry> entries;  // sorted by key
        std::string problem;               // why it is not a store
    };
    static FileContents ReadFile(const std::string& path);

    // Where the game keeps its store: $XDG_DATA_HOME/tandem/save.sqlite, with XDG_DATA_HOME
    // defaulting to ~/.local/share.
    static std::string DefaultPath();

  private:
    struct InMemoryTag {};
    explicit SqliteStore(InMemoryTag);

    // Opens the file if it exists (or `create`), moving a broken one aside; loads the map.
    void EnsureOpen(bool create) const;
    // Reads the existing file: read-write, else read-only, else moved aside when damaged.
    void Load() const;
    bool OpenDatabase(bool create) const;
    void UseJournal() const;
    void MoveAside(const std::string& problem) const;
    void CloseDatabase() const;
    void Put(std::string_view key, StoredValue value);
    // Writes every pending change in one transaction; on failure keeps them pending.
    void Flush();
    // Logs the first failure of the run; later ones stay quiet.
    void WriteFailed(const std::string& problem) const;

    std::string path_;
    bool inMemory_ = false;
    mutable sqlite3* db_ = nullptr;
    mutable bool opened_ = false;  // the file was looked at (and loaded when it exists)
    mutable std::map<std::string, StoredValue, std::less<>> values_;
    // Changes not yet in the file: keys to write (or delete), and whether everything was cleared.
    std::set<std::string, std::less<>> pending_;
    bool pendingClear_ = false;
    int transactionDepth_ = 0;
    mutable bool writeFailed_ = false;
    mutable bool readOnly_ = false;  // read from a file that cannot be written: nothing is saved
};

}  // namespace engine
