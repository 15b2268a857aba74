// Save files as a disk, an older game or another program may leave them: damaged, of an older
// table form, with keys the game does not know, or where they can be read but not written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "backend/desktop/sqlite_store.hpp"
#include "engine/log.hpp"
#include "engine/printable_text.hpp"
#include "support/temp_dir.hpp"

namespace engine {
// Entries print as key=value in failure messages.
void PrintTo(const StoredEntry& entry, std::ostream* out) {
    *out << PrintableText(entry.key) << "=";
    if (const int32_t* number = std::get_if<int32_t>(&entry.value))
        *out << *number;
    else
        *out << '"' << PrintableText(std::get<std::string>(entry.value)) << '"';
}
}  // namespace engine

namespace {

using engine::LogCapture;
using engine::SqliteStore;
using engine::StoredEntry;
using testing_support::TempDir;
namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

// Runs SQL on the file directly, as another program would.
void RawSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Inserts a row whose key is `key` byte for byte (NULs included).
void RawInsert(const std::string& path, const std::string& key, int value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tandem_store (key, value) VALUES (?1, ?2)", -1, &stmt,
                       nullptr);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, value);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Rows per key and whether the key is the table's primary key, as SQLite sees the table.
struct TableShape {
    int rows = 0;
    int distinctKeys = 0;
    bool keyed = false;
};
TableShape Shape(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    TableShape shape;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*), count(DISTINCT key) FROM tandem_store", -1, &stmt,
                       nullptr);
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        shape.rows = sqlite3_column_int(stmt, 0);
        shape.distinctKeys = sqlite3_column_int(stmt, 1);
    }
    sqlite3_finalize(stmt);
    sqlite3_prepare_v2(db, "SELECT pk FROM pragma_table_info('tandem_store') WHERE name = 'key'",
                       -1, &stmt, nullptr);
    shape.keyed = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return shape;
}

bool MovedAside(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".broken-") != std::string::npos) return true;
    return false;
}

// A store as the game leaves it: levels of three worlds, options, lists of palettes.
std::vector<StoredEntry> WriteGameLikeStore(const std::string& path) {
    SqliteStore store(path);
    engine::StoreTransaction save(store);
    for (const char* world : {"Meadow", "Forest", "Desert"})
        for (int level = 1; level <= 24; ++level)
            store.SetInt(world + std::to_string(level), level % 9 + 1);
    store.SetInt("FarthestWorld", 2);
    store.SetInt("Lang", 3);
    store.SetString("colors-OwnedColors", R"({"items":["Original","Night","Dawn","Free"]})");
    store.SetString("colors-equipped", "Night");
    return store.Entries();
}

// Whatever happens to the bytes of a save file, it is either read exactly as it was written or
// moved aside as not a store: never read with some values changed or missing.
TEST(SqliteStoreRecovery, ADamagedFileIsReadAsWrittenOrMovedAsideNeverAltered) {
    TempDir dir;
    const std::string original = dir.File("original.sqlite");
    const std::vector<StoredEntry> written = WriteGameLikeStore(original);
    const std::string bytes = Bytes(original);
    ASSERT_GT(bytes.size(), 8000u);

    struct Damage {
        std::string name;
        std::string bytes;
    };
    std::vector<Damage> damages;
    // One bit at offsets across the whole file: header, schema, page headers, keys and values.
    for (size_t offset = 0; offset < bytes.size(); offset += 29) {
        std::string b = bytes;
        b[offset] = static_cast<char>(b[offset] ^ (1 << (offset % 8)));
        damages.push_back({"bit at " + std::to_string(offset), b});
    }
    // Eight bits at once, at random places.
    std::mt19937 random(7);
    for (int copy = 0; copy < 60; ++copy) {
        std::string b = bytes;
        for (int flip = 0; flip < 8; ++flip) {
            size_t offset = random() % b.size();
            b[offset] = static_cast<char>(b[offset] ^ (1 << (random() % 8)));
        }
        damages.push_back({"eight bits, copy " + std::to_string(copy), b});
    }
    for (size_t cut : {size_t{1}, size_t{100}, bytes.size() / 2, bytes.size() - 100})
        damages.push_back({"cut to " + std::to_string(bytes.size() - cut) + " bytes",
                           bytes.substr(0, bytes.size() - cut)});

    int read = 0, moved = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempDir copy;
        const std::string path = copy.File("save.sqlite");
        WriteBytes(path, damage.bytes);
        LogCapture log;
        SqliteStore store(path);
        std::vector<StoredEntry> entries = store.Entries();
        if (MovedAside(copy.path)) {
            ++moved;
            EXPECT_TRUE(entries.empty());
        } else {
            ++read;
            EXPECT_EQ(entries, written);
            EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
        }
    }
    // Both outcomes happen: damage in unused space is harmless, damage in the data is caught.
    EXPECT_GT(read, 0);
    EXPECT_GT(moved, 0);
}

// Header byte 44 names the schema format; 5 is newer than any SQLite reads.
TEST(SqliteStoreRecovery, AStoreOfAnUnknownFormatIsMovedAsideAndSavingGoesOn) {
    TempDir dir;
    const std::string path = dir.File("save.sqlite");
    WriteGameLikeStore(path);
    std::string bytes = Bytes(path);
    bytes[47] = 5;
    WriteBytes(path, bytes);
    EXPECT_EQ(SqliteStore::ReadFile(path).status, SqliteStore::ReadStatus::NotAStore);

    LogCapture log;
    {
        SqliteStore store(path);
        EXPECT_FALSE(store.HasKey("FarthestWorld"));
        store.SetInt("FarthestWorld", 1);
        EXPECT_FALSE(store.writeFailed());
    }
    EXPECT_TRUE(MovedAside(dir.path));
    EXPECT_EQ(SqliteStore::ReadFile(path).entries,
              (std::vector<StoredEntry>{{"FarthestWorld", 1}}));
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Warning)[0].find("not a readable store"),
              std::string::npos);
}

// "Meadow\0x" is a key of its own: it never stands in for "Meadow", in the game or in
// `tandem store`, and the game leaves it as it is.
TEST(SqliteStoreRecovery, AKeyWithANulByteNeverShadowsTheRealKey) {
    TempDir dir;
    const std::string path = dir.File("save.sqlite");
    const std::string strange("Meadow\0x", 8);
    {
        SqliteStore store(path);
        store.SetInt("Meadow", 13);
    }
    RawInsert(path, strange, 2);
    const std::vector<StoredEntry> both{{"Meadow", 13}, {strange, 2}};
    EXPECT_EQ(SqliteStore::ReadFile(path).entries, both);
    {
        SqliteStore store(path);
        EXPECT_EQ(store.GetInt("Meadow"), 13);
        EXPECT_EQ(store.Entries(), both);
        store.SetInt("Meadow", 14);
    }
    EXPECT_EQ(SqliteStore::ReadFile(path).entries,
              (std::vector<StoredEntry>{{"Meadow", 14}, {strange, 2}}));
}

// Tables written by earlier games: one without the rows' sums, one without a primary key
// (where every write added a row). The first write rebuilds either in place, once.
TEST(SqliteStoreRecovery, OlderTableFormsAreReadAndUpgradedInPlaceOnce) {
    struct Case {
        const char* name;
        const char* table;
    };
    const Case cases[] = {
        {"no sums",
         "CREATE TABLE tandem_store (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
         "WITHOUT ROWID"},
        {"no primary key", "CREATE TABLE tandem_store (key TEXT, value)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("save.sqlite");
        RawSql(path, std::string(c.table) +
                         "; INSERT INTO tandem_store VALUES ('Meadow', 2), ('Lang', 1), "
                         "('colors-equipped', 'Night')");
        bool keyed = std::string(c.name) != "no primary key";
        if (!keyed)  // the later rows of a key are its later writes
            RawSql(path, "INSERT INTO tandem_store VALUES ('Meadow', 5), ('Lang', 2)");
        const std::vector<StoredEntry> expected{
            {"Lang", keyed ? 1 : 2}, {"Meadow", keyed ? 2 : 5}, {"colors-equipped", "Night"}};
        EXPECT_EQ(SqliteStore::ReadFile(path).entries, expected);
        EXPECT_EQ(Shape(path).keyed, keyed);  // reading changes nothing

        LogCapture log;
        {
            SqliteStore store(path);
            EXPECT_EQ(store.Entries(), expected);
            store.SetInt("Meadow", 6);
            store.SetInt("Meadow", 7);
            store.SetInt("Forest", 1);
        }
        EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
        TableShape shape = Shape(path);
        EXPECT_TRUE(shape.keyed);
        EXPECT_EQ(shape.rows, 4);
        EXPECT_EQ(shape.distinctKeys, 4);
        EXPECT_EQ(SqliteStore::ReadFile(path).entries,
                  (std::vector<StoredEntry>{{"Forest", 1},
                                            {"Lang", keyed ? 1 : 2},
                                            {"Meadow", 7},
                                            {"colors-equipped", "Night"}}));
    }
}

// Runs `body` in a child process (to drop root or limit file sizes there) and returns its
// problem, "" when it held.
std::string InChild(const std::function<std::string()>& body) {
    int pipes[2];
    if (pipe(pipes) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(pipes[0]);
        std::string problem = body();
        if (write(pipes[1], problem.data(), problem.size()) < 0) _exit(2);
        _exit(problem.empty() ? 0 : 1);
    }
    close(pipes[1]);
    std::string problem;
    char buffer[512];
    for (ssize_t n; (n = read(pipes[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, n);
    close(pipes[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the child did not finish: " + problem;
    return problem;
}

// Reads the store at `path` as the game does, where the file cannot be written: the progress
// is there, one warning says it will not be saved, and the game's writes stay in memory.
std::string ReadsButDoesNotSave(const std::string& path, const std::vector<StoredEntry>& written) {
    LogCapture log;
    SqliteStore store(path);
    if (store.Entries() != written) return "the progress was not read";
    store.SetInt("Meadow1", 9);
    store.SetInt("Forest", 2);
    if (store.GetInt("Meadow1") != 9) return "a write did not stay in memory";
    std::vector<std::string> warnings = log.Texts(engine::LogLevel::Warning);
    if (warnings.size() != 1) return std::to_string(warnings.size()) + " warnings";
    if (warnings[0].find(path) == std::string::npos ||
        warnings[0].find("will not be saved") == std::string::npos)
        return "warning: " + warnings[0];
    return "";
}

TEST(SqliteStoreRecovery, AStoreThatCannotBeWrittenIsReadAndPlayGoesOn) {
    // A folder no one may write in (the game drops root in its child, which root ignores).
    {
        TempDir dir;
        fs::path folder = dir.path / "readonly";
        fs::create_directory(folder);
        const std::string path = (folder / "save.sqlite").string();
        const std::vector<StoredEntry> written = WriteGameLikeStore(path);
        const std::string before = Bytes(path);
        chmod(dir.path.c_str(), 0755);
        chmod(path.c_str(), 0644);
        chmod(folder.c_str(), 0555);
        EXPECT_EQ(InChild([&] {
                      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                          return std::string("cannot drop root");
                      return ReadsButDoesNotSave(path, written);
                  }),
                  "");
        chmod(folder.c_str(), 0755);
        EXPECT_EQ(Bytes(path), before);
        EXPECT_FALSE(fs::exists(path + "-wal"));
    }
    // A disk with no room for the journal: files may not grow beyond what they are.
    {
        TempDir dir;
        const std::string path = dir.File("save.sqlite");
        const std::vector<StoredEntry> written = WriteGameLikeStore(path);
        const std::string before = Bytes(path);
        EXPECT_EQ(InChild([&] {
                      signal(SIGXFSZ, SIG_IGN);
                      rlimit limit{0, 0};
                      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
                      return ReadsButDoesNotSave(path, written);
                  }),
                  "");
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(SqliteStore::ReadFile(path).entries, written);
    }
}

}  // namespace
