/*
 * Checks a SQLite-backed key-value store from the outside. Values written through one SqliteStore
 * are read back through a second instance, through the static ReadFile or by plain SQL in RawRows,
 * which tells what reached the disk from what the writing object merely remembers. Where a test
 * needs the store closed first, an inner block ends its lifetime before the file is examined. Log
 * capture starts shortly before the steps whose warnings are counted, so setup adds nothing to the
 * count.
 */
#include "backend/desktop/sqlite_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "support/temp_dir.hpp"

namespace {

using engine::LogCapture;
using engine::SqliteStore;
using engine::StoredEntry;
using testing_support::TempDir;
namespace fs = std::filesystem;

// Every row of the store's table as SQLite itself sees it: key, type name, value as text.
std::vector<std::string> RawRows(const std::string& path) {
    // Opening read-only means this check cannot itself create the file it is asked to inspect.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM tandem_store ORDER BY key", -1,
                       &stmt, nullptr);
    std::vector<std::string> rows;
    // SQLite keeps the column text valid only until the next step, so each row is copied into a
    // string of its own here.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) +
                       " " + reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)) + " " +
                       reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // an unfinalized statement.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Names only, without descending into subfolders. Directory iteration has no defined order, so
// sorting is what lets callers compare the result with a fixed list.
std::vector<fs::path> Listing(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SqliteStore, ValuesSurviveReopeningWithTheirKinds) {
    TempDir dir;
    std::string path = dir.File("save.sqlite");
    {
        // The block destroys the store before the file is read, so the later checks cannot be
        // answered from this object's memory.
        SqliteStore store(path);
        store.SetInt("Input", 1);
        store.SetString("colors-equipped", "Night");
        store.SetInt("Forest3", 12);
        store.SetInt("Forest3", 10);  // overwrite
        store.SetString("Input", "x");
        store.SetInt("Input", 0);  // a key holds one value of one kind
    }
    // Keys sort by byte value, so capitals precede lower case: Forest3, Input, colors-equipped.
    // Input went from 1 to "x" to 0 and must leave a single integer row.
    EXPECT_EQ(RawRows(path), (std::vector<std::string>{"Forest3 integer 10", "Input integer 0",
                                                       "colors-equipped text Night"}));
    SqliteStore again(path);
    EXPECT_EQ(again.GetInt("Forest3"), 10);
    EXPECT_EQ(again.GetString("colors-equipped"), "Night");
    EXPECT_EQ(again.KindOf("Input"), SqliteStore::Kind::Int);
    // The wrong kind reads as nothing, not as a converted value.
    EXPECT_EQ(again.GetString("Input"), std::nullopt);
    EXPECT_EQ(again.GetInt("colors-equipped"), std::nullopt);
    EXPECT_FALSE(again.HasKey("forest3"));  // keys are case-sensitive
}

TEST(SqliteStore, FileAndFolderAppearOnTheFirstWriteOnly) {
    TempDir dir;
    // Neither deep nor er exists yet, so the first write has to create two levels of folders.
    std::string path = dir.File("deep/er/save.sqlite");
    SqliteStore store(path);
    EXPECT_FALSE(store.HasKey("Input"));
    EXPECT_EQ(store.GetInt("Input"), std::nullopt);
    store.DeleteAll();  // clearing nothing writes nothing
    // Testing the outermost folder covers everything beneath it: after two reads and a clear, not
    // even the first level may be there.
    EXPECT_FALSE(fs::exists(dir.path / "deep"));
    // Zero is a value like any other, and storing it must create the file.
    store.SetInt("Music", 0);
    EXPECT_TRUE(fs::exists(path));
}

TEST(SqliteStore, DeleteAllEmptiesTheFile) {
    TempDir dir;
    std::string path = dir.File("save.sqlite");
    SqliteStore store(path);
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(RawRows(path).empty());
    // Writing again after the clear shows that the same open store stays usable and that the old
    // rows do not return.
    store.SetInt("c", 3);
    EXPECT_EQ(SqliteStore::ReadFile(path).entries, (std::vector<StoredEntry>{{"c", 3}}));
}

TEST(SqliteStore, TransactionWritesTogetherAtTheOutermostCommit) {
    TempDir dir;
    std::string path = dir.File("save.sqlite");
    SqliteStore store(path);
    // Written outside any transaction, so it is on disk at once and serves as the baseline for the
    // count below.
    store.SetInt("before", 1);
    {
        engine::StoreTransaction outer(store);
        store.SetInt("a", 1);
        {
            // The end of this inner scope must not commit by itself; only the end of outer does.
            engine::StoreTransaction inner(store);
            store.SetInt("b", 2);
        }
        EXPECT_EQ(store.GetInt("b"), 2);  // reads see the writes at once
        // ReadFile gets nothing but the path, so it sees committed data: one entry, "before",
        // although a and b are already set and the inner transaction has ended.
        EXPECT_EQ(SqliteStore::ReadFile(path).entries.size(), 1u);
    }
    EXPECT_EQ(SqliteStore::ReadFile(path).entries,
              (std::vector<StoredEntry>{{"a", 1}, {"b", 2}, {"before", 1}}));
}

TEST(SqliteStore, KeysAndValuesAreDataNotSql) {
    TempDir dir;
    std::string path = dir.File("save.sqlite");
    // Pasted into a statement unescaped, this text would close the string literal and drop the
    // table. It serves as both key and value, so both positions are covered.
    const std::string hostile = "x'); DROP TABLE tandem_store; --";
    {
        SqliteStore store(path);
        store.SetString(hostile, hostile);
        store.SetString("quote\"and\0nul", std::string("a\0b", 3));
    }
    SqliteStore again(path);
    EXPECT_EQ(again.GetString(hostile), hostile);
    // Both entries are still there, so the first text did not act on the table.
    EXPECT_EQ(again.Entries().size(), 2u);
}

TEST(SqliteStore, NotAStoreIsMovedAsideAndAFreshOneStarts) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; each
        // receives the path at which to build its bad file.
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"text file",
         [](const std::string& p) { std::ofstream(p) << "not a database at all, just words\n"; }},
        {"other database",
         [](const std::string& p) {
             // A valid SQLite database that lacks the store's table, so recognising the file
             // format alone is not enough to accept it.
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE photos (id INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"truncated store",
         [](const std::string& p) {
             {
                 SqliteStore s(p);
                 // 400 values of 200 characters come to 80,000 bytes, enough that cutting the file
                 // in half removes real content.
                 for (int i = 0; i < 400; ++i)
                     s.SetString("k" + std::to_string(i), std::string(200, 'v'));
             }
             sqlite3* db = nullptr;  // fold the journal in, then cut the file short
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.File("save.sqlite");
        c.make(path);
        // Measured before a store is opened on the path, since opening one moves this file away.
        auto original = fs::file_size(path);
        EXPECT_EQ(SqliteStore::ReadFile(path).status, SqliteStore::ReadStatus::NotAStore);

        // Starts after ReadFile and the case's setup, so the single warning expected below belongs
        // to the new store.
        LogCapture log;
        SqliteStore store(path);
        // The truncated case did write k1, so its absence shows that the replacement starts empty
        // instead of salvaging rows.
        EXPECT_FALSE(store.HasKey("k1"));
        auto warnings = log.Texts(engine::LogLevel::Warning);
        // ASSERT rather than EXPECT, because the following lines index warnings[0].
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(path + " is not a readable store"), std::string::npos)
            << warnings[0];
        EXPECT_NE(warnings[0].find("kept as " + path + ".broken-"), std::string::npos)
            << warnings[0];

        store.SetInt("Input", 1);
        EXPECT_EQ(SqliteStore::ReadFile(path).entries, (std::vector<StoredEntry>{{"Input", 1}}));
        // The old file is kept beside it, byte for byte.
        bool kept = false;
        for (const auto& name : Listing(dir.path))
            if (name.string().rfind("save.sqlite.broken-", 0) == 0 &&
                name.extension() != ".sqlite-wal")
                kept = kept || fs::file_size(dir.path / name) == original;
        EXPECT_TRUE(kept);
    }
}

TEST(SqliteStore, FailedWritesWarnOnceAndKeepValuesInMemory) {
    // The save folder's place is taken by a plain file: no one, root included, can write there.
    TempDir dir;
    fs::path folder = dir.path / "blocked";
    std::ofstream(folder) << "in the way";
    std::string path = (folder / "save.sqlite").string();
    LogCapture log;
    {
        SqliteStore store(path);
        store.SetInt("Forest", 3);
        store.SetInt("Forest", 4);
        store.SetString("colors-equipped", "Night");
        EXPECT_TRUE(store.writeFailed());
        EXPECT_EQ(store.GetInt("Forest"), 4);
        EXPECT_EQ(store.GetString("colors-equipped"), "Night");
        auto warnings = log.Texts(engine::LogLevel::Warning);
        // Three writes have failed by now, yet just one warning may have been logged.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];

        // Once the folder can be made, the next commit brings every value along.
        fs::remove(folder);
        // Only Music is set here, but Forest and colors-equipped must reach the file too, with
        // Forest at its latest value, 4.
        store.SetInt("Music", 0);
    }
    EXPECT_EQ(
        SqliteStore::ReadFile(path).entries,
        (std::vector<StoredEntry>{{"Forest", 4}, {"Music", 0}, {"colors-equipped", "Night"}}));
}

// A save path that names a folder, a pipe or a device is never opened, moved or written beside:
// opening a pipe would wait for ever, and "moving aside" a device would rename it.
TEST(SqliteStore, FoldersPipesAndDevicesAreNeitherOpenedNorMoved) {
    TempDir dir;
    fs::path pipe = dir.path / "pipe";
    // Nothing ever opens the other end of this pipe, so a plain blocking open for reading would
    // hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(dir.path / "folder");
    const std::pair<std::string, const char*> cases[] = {
        {(dir.path / "folder").string(), "it is a folder, not a file"},
        {pipe.string(), "it is not an ordinary file but a device, pipe or socket"},
        {"/dev/null", "it is not an ordinary file but a device, pipe or socket"},
    };
    for (const auto& [path, problem] : cases) {
        SqliteStore::FileContents read = SqliteStore::ReadFile(path);
        EXPECT_EQ(read.status, SqliteStore::ReadStatus::NotAStore) << path;
        EXPECT_EQ(read.problem, problem) << path;
        LogCapture log;
        {
            SqliteStore store(path);
            // GetInt returns an optional, so this asserts that there is no value, not that the
            // value is zero.
            EXPECT_FALSE(store.GetInt("Forest"));
            store.SetInt("Forest", 3);
            EXPECT_TRUE(store.writeFailed()) << path;
            EXPECT_EQ(store.GetInt("Forest"), 3);
        }
        // One read and one write both met the unusable path, and together they may warn once.
        ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << path;
        EXPECT_NE(log.Texts(engine::LogLevel::Warning)[0].find(problem), std::string::npos);
        EXPECT_TRUE(fs::exists(path)) << path;
    }
    // An exact listing catches a renamed original as well as any journal or temporary file left
    // beside it.
    EXPECT_EQ(Listing(dir.path), (std::vector<fs::path>{"folder", "pipe"}));
    EXPECT_FALSE(fs::exists("/dev/null-journal"));
}

TEST(SqliteStore, ReadFileChangesNothing) {
    TempDir dir;
    // A missing file has a status of its own, distinct from a file that exists but is no store.
    EXPECT_EQ(SqliteStore::ReadFile(dir.File("none.sqlite")).status,
              SqliteStore::ReadStatus::NoFile);
    EXPECT_TRUE(Listing(dir.path).empty());
    std::ofstream(dir.File("junk")) << "junk";
    auto contents = SqliteStore::ReadFile(dir.File("junk"));
    EXPECT_EQ(contents.status, SqliteStore::ReadStatus::NotAStore);
    EXPECT_FALSE(contents.problem.empty());
    EXPECT_EQ(Listing(dir.path), std::vector<fs::path>{"junk"});
}

TEST(SqliteStore, DefaultPathFollowsXdgDataHome) {
    const char* oldXdg = getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards oldXdg only tells
    // whether the variable was set.
    std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(SqliteStore::DefaultPath(), "/data/here/tandem/save.sqlite");
    // The XDG rules accept absolute paths only, so a relative value must fall back to the folder
    // under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // Guarantees that HOME is set, since building a std::string from a null getenv result below
    // would be undefined.
    setenv("HOME", getenv("HOME") ? getenv("HOME") : "/home/x", 1);
    EXPECT_EQ(SqliteStore::DefaultPath(),
              std::string(getenv("HOME")) + "/.local/share/tandem/save.sqlite");
    if (oldXdg)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
