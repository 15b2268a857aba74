#pragma once

#include <string>
#include <vector>

#include "engine/storage/memory_store.hpp"

struct sqlite3;

namespace engine {

// The desktop's key-value store: one SQLite file (WAL journal, every commit synced).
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
class SqliteStore : public MemoryStore {
  public:
    // A store in the file `path`.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;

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

  protected:
    // Reads the file when it exists: read-write, else read-only, else moves it aside as damaged.
    void Load(ValueMap& values) const override;
    // Writes the changes in one transaction.
    bool Save(const Changes& changes) override;
    // Takes the file's write lock and reads what it holds now; EndTransaction lets go of it.
    std::optional<ValueMap> Latest() override;
    void EndTransaction() override;

  private:
    // Opens the file for writing, creating it and its folder when it is not there.
    void OpenForWrites();
    bool OpenDatabase(bool create);
    void UseJournal() const;
    void MoveAside(const std::string& problem) const;
    void CloseDatabase() const;
    // Logs the first failure of the run; later ones stay quiet.
    void WriteFailed(const std::string& problem) const;

    std::string path_;
    mutable sqlite3* db_ = nullptr;
    // Nothing is written this run: the file can only be read, or is damaged and still in place.
    mutable bool readOnly_ = false;
    mutable bool writeFailed_ = false;
    bool inTransaction_ = false;  // the write lock is held, from Latest to Save or EndTransaction
};

}  // namespace engine
