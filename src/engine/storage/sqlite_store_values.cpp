// The store's values in memory, the same in every build: the map every read is answered from and
// every write lands in first, and the transaction depth that holds writes back until the
// outermost commit. Where they are kept for good (Flush, EnsureOpen) is the build's part:
// sqlite_store.cpp on the desktop.
#include "engine/storage/sqlite_store.hpp"

namespace engine {

SqliteStore::SqliteStore(InMemoryTag) : inMemory_(true), opened_(true) {}

std::unique_ptr<SqliteStore> SqliteStore::InMemory() {
    return std::unique_ptr<SqliteStore>(new SqliteStore(InMemoryTag{}));
}

KeyValueStore::Kind SqliteStore::KindOf(std::string_view key) const {
    EnsureOpen(false);
    auto it = values_.find(key);
    if (it == values_.end()) return Kind::None;
    return std::holds_alternative<int32_t>(it->second) ? Kind::Int : Kind::String;
}

std::optional<int32_t> SqliteStore::GetInt(std::string_view key) const {
    EnsureOpen(false);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const int32_t* i = std::get_if<int32_t>(&it->second)) return *i;
    return std::nullopt;
}

std::optional<std::string> SqliteStore::GetString(std::string_view key) const {
    EnsureOpen(false);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

void SqliteStore::Put(std::string_view key, StoredValue value) {
    EnsureOpen(false);
    values_.insert_or_assign(std::string(key), std::move(value));
    pending_.insert(std::string(key));
    if (transactionDepth_ == 0) Flush();
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void SqliteStore::DeleteAll() {
    EnsureOpen(false);
    values_.clear();
    pending_.clear();
    pendingClear_ = true;
    if (transactionDepth_ == 0) Flush();
}

std::vector<StoredEntry> SqliteStore::Entries() const {
    EnsureOpen(false);
    std::vector<StoredEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

void SqliteStore::BeginTransaction() {
    ++transactionDepth_;
}

void SqliteStore::CommitTransaction() {
    if (transactionDepth_ == 0) return;
    if (--transactionDepth_ == 0) Flush();
}

}  // namespace engine
