/*
 * Reads and writes a key-value table over a SQLite connection the caller supplies, reporting
 * failures as text. Load checks the file, finds the table's form through ReadForm and passes it to
 * ReadRows, which compares stored sums with RowSum. On the write side, Prepare has to bring the
 * table to the current form before Write, whose SQL names the sum column. Load, Write and the SQL
 * function used by the upgrade share RowSum, so they agree on what a sum covers. Problem texts
 * come from the connection's last error, so they are taken before another call replaces it.
 */
#include "backend/desktop/sqlite_store_table.hpp"

#include <sqlite3.h>

#include <cstring>
#include <limits>

#include "engine/log.hpp"
#include "engine/printable_text.hpp"

namespace engine::store_table {
namespace {

constexpr const char* kTable = "tandem_store";

// A prepared statement that finalises itself.
class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) {
        ok_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }
    void BindText(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the view need not outlive the
        // call. Parameter indexes start at 1, column indexes at 0.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void BindValue(int index, const StoredValue& value) {
        if (const int32_t* i = std::get_if<int32_t>(&value))
            sqlite3_bind_int64(stmt_, index, *i);
        else
            BindText(index, std::get<std::string>(value));
    }
    // The text of column `index`, read by its length: a NUL inside it stays part of it.
    std::string Text(int index) const {
        // The text is fetched before its byte count, so that sqlite3_column_bytes reports the
        // length of the UTF-8 form this call produced.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        if (!text) return "";
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, index)));
    }
    // Runs a statement that returns no rows; true on success.
    bool Run() { return sqlite3_step(stmt_) == SQLITE_DONE; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

// The failure of the last call on `db` is the file's content: not a database, damaged, of a
// format this SQLite cannot read ("unsupported file format" is a plain error), or a schema it
// cannot parse.
bool IsBrokenCode(int code) {
    // The low byte of an extended code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR;
}

Loaded Failure(sqlite3* db) {
    Loaded out;
    out.problem = Problem(db);
    out.broken = IsBrokenCode(sqlite3_extended_errcode(db));
    return out;
}

Loaded Broken(std::string problem) {
    Loaded out;
    out.problem = std::move(problem);
    out.broken = true;
    return out;
}

// The table's columns: which of the forms it has.
struct Form {
    bool exists = false;
    bool hasKeyAndValue = false;
    bool keyed = false;    // `key` is the primary key, so each key has one row
    bool checked = false;  // rows carry their sum
    bool current() const { return keyed && checked; }
};

bool ReadForm(sqlite3* db, Form& form) {
    Statement info(db, std::string("PRAGMA table_info(") + kTable + ")");
    if (!info.ok()) return false;
    bool hasKey = false, hasValue = false;
    int rc;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        form.exists = true;
        std::string name = info.Text(1);
        if (name == "key") {
            hasKey = true;
            // This column is the position in the primary key: 0 for a column outside it, 1 for its
            // first.
            form.keyed = sqlite3_column_int(info.get(), 5) == 1;
        }
        hasValue = hasValue || name == "value";
        form.checked = form.checked || name == "sum";
    }
    form.hasKeyAndValue = hasKey && hasValue;
    // A missing table gives no rows and still ends in SQLITE_DONE, so the result is true with
    // `exists` false; another code means the read itself failed.
    return rc == SQLITE_DONE;
}

// An FNV-1a hash, 64 bits.
class Hash {
  public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= 1099511628211ull;
        }
    }
    void AddNumber(uint64_t n) {
        unsigned char bytes[8];
        // Shifting fixes the byte order, lowest first, whatever the machine: 258 becomes 2, 1 and
        // six zeros. Sums stored in a file therefore match on another platform.
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(n >> (8 * i));
        Add(bytes, sizeof bytes);
    }
    int64_t value() const { return static_cast<int64_t>(value_); }

  private:
    uint64_t value_ = 14695981039346656037ull;
};

// tandem_row_sum(key, value) in SQL, for rows copied by an upgrade: NULL for a value that is
// neither a 32-bit integer nor text (such a row is skipped when read, as before).
void RowSumFunction(sqlite3_context* context, int, sqlite3_value** args) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    std::string_view keyText(key ? key : "", static_cast<size_t>(sqlite3_value_bytes(args[0])));
    int type = sqlite3_value_type(args[1]);
    sqlite3_int64 number = sqlite3_value_int64(args[1]);
    if (type == SQLITE_INTEGER && number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max()) {
        sqlite3_result_int64(context, RowSum(keyText, static_cast<int32_t>(number)));
    } else if (type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[1]));
        std::string value(text ? text : "", static_cast<size_t>(sqlite3_value_bytes(args[1])));
        sqlite3_result_int64(context, RowSum(keyText, value));
    } else {
        sqlite3_result_null(context);
    }
}

// Reads the rows of a table of form `form`.
Loaded ReadRows(sqlite3* db, const Form& form, bool quiet) {
    // Without a primary key, rowid order brings the latest of a key's rows last. A keyed table is
    // not sorted: the current form is WITHOUT ROWID and has no such column.
    std::string sql = std::string("SELECT key, value") + (form.checked ? ", sum" : "") + " FROM " +
                      kTable + (form.keyed ? "" : " ORDER BY rowid");
    Statement rows(db, sql);
    if (!rows.ok()) return Broken("its table has the wrong shape (" + Problem(db) + ")");
    Loaded out;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) {
            if (!quiet) Log::Warning("save store: a key that is not text is ignored");
            continue;
        }
        std::string key = rows.Text(0);
        int type = sqlite3_column_type(rows.get(), 1);
        sqlite3_int64 number = sqlite3_column_int64(rows.get(), 1);
        StoredValue value;
        if (type == SQLITE_INTEGER && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            value = static_cast<int32_t>(number);
        } else if (type == SQLITE_TEXT) {
            value = rows.Text(1);
        } else {
            if (!quiet)
                Log::Warning("save store: key \"" + PrintableText(key) +
                             "\" holds neither a 32-bit integer nor text; it is ignored");
            continue;
        }
        // A row without a sum was written by a game from before sums; it is taken as it is.
        if (form.checked && sqlite3_column_type(rows.get(), 2) != SQLITE_NULL &&
            (sqlite3_column_type(rows.get(), 2) != SQLITE_INTEGER ||
             sqlite3_column_int64(rows.get(), 2) != RowSum(key, value)))
            return Broken("damaged (the row of key \"" + PrintableText(key) +
                          "\" does not match its sum)");
        // With rows (a, 1) and (a, 2) read in that order, the second replaces the first and `a`
        // ends up as 2.
        out.values.insert_or_assign(std::move(key), std::move(value));
    }
    // An error partway drops the rows already gathered, so the caller gets a problem and no
    // partial map.
    if (rc != SQLITE_DONE) return Failure(db);
    return out;
}

}  // namespace

std::string Problem(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "cannot open";
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Hashes the key's length and bytes, a tag for the kind, then the value. The length keeps key
// bytes from passing for value bytes, and the tag keeps the integer 1 apart from the text "1".
// Stored rows depend on this layout: changing it makes Load report existing files as damaged.
int64_t RowSum(std::string_view key, const StoredValue& value) {
    Hash hash;
    hash.AddNumber(key.size());
    hash.Add(key.data(), key.size());
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
        hash.Add("i", 1);
        // Going through uint32_t feeds -1 in as 4294967295 instead of sign-extending it to 64
        // bits.
        hash.AddNumber(static_cast<uint32_t>(*number));
    } else {
        const std::string& text = std::get<std::string>(value);
        hash.Add("s", 1);
        hash.AddNumber(text.size());
        hash.Add(text.data(), text.size());
    }
    return hash.value();
}

Loaded Load(sqlite3* db, bool quiet) {
    {
        // The argument 1 ends the check at the first fault, which is enough to reject the file.
        // The block finalises the statement before the next query.
        Statement check(db, "PRAGMA integrity_check(1)");
        if (!check.ok()) return Failure(db);
        if (sqlite3_step(check.get()) != SQLITE_ROW) return Failure(db);
        std::string verdict = check.Text(0);
        if (verdict != "ok") return Broken("damaged (" + verdict + ")");
    }
    bool hasOthers = false;
    {
        Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
        if (!tables.ok()) return Failure(db);
        while (sqlite3_step(tables.get()) == SQLITE_ROW)
            hasOthers = hasOthers || tables.Text(0) != kTable;
    }
    Form form;
    if (!ReadForm(db, form)) return Failure(db);
    if (!form.exists) {
        if (!hasOthers) return {};  // an empty database: the table comes with the first write
        return Broken("a database of something else (no table " + std::string(kTable) + ")");
    }
    if (!form.hasKeyAndValue) return Broken("its table has the wrong shape (no key or value)");
    return ReadRows(db, form, quiet);
}

std::string Prepare(sqlite3* db) {
    Form form;
    if (!ReadForm(db, form)) return Problem(db);
    if (form.current()) return "";
    // `value` has no declared type, so SQLite stores integers and text as given; a TEXT column
    // would turn 5 into "5", and its kind would no longer match the sum. The primary key is what
    // lets INSERT OR REPLACE replace a row.
    const std::string columns =
        " (key TEXT PRIMARY KEY NOT NULL, value NOT NULL, sum INTEGER) "
        "WITHOUT ROWID";
    if (!form.exists)
        return Exec(db, ("CREATE TABLE " + std::string(kTable) + columns).c_str()) ? ""
                                                                                   : Problem(db);
    // An older form: copied into the current one, the latest row of each key kept.
    if (sqlite3_create_function_v2(db, "tandem_row_sum", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   nullptr, RowSumFunction, nullptr, nullptr, nullptr) != SQLITE_OK)
        return Problem(db);
    // Null keys and values are filtered out because the new columns are NOT NULL and one such row
    // would fail the whole copy. Rowid order lets the latest row of a repeated key replace the
    // earlier ones. Exec stops at the first failing statement, so the caller's rollback is what
    // undoes those before it.
    const std::string copy =
        "CREATE TABLE tandem_store_upgrade" + columns +
        "; INSERT OR REPLACE INTO tandem_store_upgrade (key, value, sum) SELECT key, value, "
        "tandem_row_sum(key, value) FROM tandem_store WHERE key IS NOT NULL AND value IS NOT "
        "NULL" +
        (form.keyed ? "" : " ORDER BY rowid") +
        "; DROP TABLE tandem_store; ALTER TABLE tandem_store_upgrade RENAME TO tandem_store";
    return Exec(db, copy.c_str()) ? "" : Problem(db);
}

// Relies on Prepare: without the table or its sum column the statement does not prepare. Writing a
// key twice leaves one row, holding the later value and its sum.
std::string Write(sqlite3* db, std::string_view key, const StoredValue& value) {
    Statement upsert(db,
                     "INSERT OR REPLACE INTO tandem_store (key, value, sum) VALUES (?1, ?2, ?3)");
    if (!upsert.ok()) return Problem(db);
    upsert.BindText(1, key);
    upsert.BindValue(2, value);
    sqlite3_bind_int64(upsert.get(), 3, RowSum(key, value));
    return upsert.Run() ? "" : Problem(db);
}

std::string Erase(sqlite3* db, std::string_view key) {
    Statement erase(db, "DELETE FROM tandem_store WHERE key = ?1");
    if (!erase.ok()) return Problem(db);
    erase.BindText(1, key);
    // Deleting a key that has no row still ends in SQLITE_DONE, so it counts as success.
    return erase.Run() ? "" : Problem(db);
}

// The emptied table keeps its form, so later writes need no rebuild; a missing table is reported
// as a problem.
std::string EraseAll(sqlite3* db) {
    return Exec(db, "DELETE FROM tandem_store") ? "" : Problem(db);
}

}  // namespace engine::store_table
