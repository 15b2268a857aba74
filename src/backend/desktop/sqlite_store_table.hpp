#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/key_value_store.hpp"

struct sqlite3;

namespace engine::store_table {

// The store's table in a SQLite file: "tandem_store (key TEXT PRIMARY KEY, value, sum)". Every
// row carries a sum of its key and value, so a value changed on disk (a flipped bit, a cut file)
// is caught when it is read instead of being taken for the player's progress.
//
// Older forms are still read: a table without the sum column (its rows are taken as they are)
// and one without a primary key, where a key may have several rows and the latest written holds.
// Both are rebuilt in the current form by the first write (Prepare).

using ValueMap = std::map<std::string, StoredValue, std::less<>>;

struct Loaded {
    std::string problem;  // empty when the table was read
    bool broken = false;  // the problem is the file's content (not, say, a lock or permissions)
    ValueMap values;
};

// Checks the whole file (SQLite's integrity check), then reads every row of the table. A file
// without the table but with no other table either is an empty store. Rows that are skipped (a
// key that is not text, a value of neither kind) are named in a warning unless `quiet`.
Loaded Load(sqlite3* db, bool quiet = false);

// Makes the table ready for writes inside the caller's write transaction: creates it, or
// rebuilds an older form in place. Returns "" or the problem.
std::string Prepare(sqlite3* db);

// Writes `value` under `key` (with its sum), or deletes the key. Returns "" or the problem.
std::string Write(sqlite3* db, std::string_view key, const StoredValue& value);
std::string Erase(sqlite3* db, std::string_view key);
std::string EraseAll(sqlite3* db);

// The sum a row of `key` and `value` carries.
int64_t RowSum(std::string_view key, const StoredValue& value);

// What SQLite says went wrong on `db`.
std::string Problem(sqlite3* db);
// Runs SQL that returns no rows; true on success.
bool Exec(sqlite3* db, const char* sql);

}  // namespace engine::store_table
