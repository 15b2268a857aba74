/*
 * Answers reads from a map filled once by Load, and collects writes as changed keys plus a clear
 * flag until Flush hands them to Save. Outside a transaction a write flushes at once; inside one,
 * nested levels only count depth and the outermost commit flushes. An outermost begin first merges
 * in what Latest returns, and EndTransaction follows the closing flush.
 */
#include "engine/storage/memory_store.hpp"

namespace engine {

void MemoryStore::EnsureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    Load(values_);
}

KeyValueStore::Kind MemoryStore::KindOf(std::string_view key) const {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return Kind::None;
    return std::holds_alternative<int32_t>(it->second) ? Kind::Int : Kind::String;
}

std::optional<int32_t> MemoryStore::GetInt(std::string_view key) const {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const int32_t* i = std::get_if<int32_t>(&it->second)) return *i;
    return std::nullopt;
}

std::optional<std::string> MemoryStore::GetString(std::string_view key) const {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

void MemoryStore::Put(std::string_view key, StoredValue value) {
    EnsureLoaded();
    values_.insert_or_assign(std::string(key), std::move(value));
    pending_.insert(std::string(key));
    ForgetUnusable(key);
    if (transactionDepth_ == 0) Flush();
}

void MemoryStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void MemoryStore::DeleteAll() {
    EnsureLoaded();
    values_.clear();
    // Keys changed before the clear need no saving of their own; those written afterwards are
    // collected anew and go on top of it.
    pending_.clear();
    pendingClear_ = true;
    ForgetAllUnusable();
    if (transactionDepth_ == 0) Flush();
}

std::vector<StoredEntry> MemoryStore::Entries() const {
    EnsureLoaded();
    std::vector<StoredEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

void MemoryStore::BeginTransaction() {
    if (transactionDepth_++ > 0) return;
    EnsureLoaded();
    std::optional<ValueMap> latest = Latest();
    // After a clear of this store's own, what was kept before does not count.
    if (latest && !pendingClear_) Merge(std::move(*latest));
}

void MemoryStore::CommitTransaction() {
    if (transactionDepth_ == 0) return;
    if (--transactionDepth_ > 0) return;
    Flush();
    EndTransaction();
}

void MemoryStore::SaveOpenTransaction() {
    if (transactionDepth_ == 0) return;
    // Closes all nesting levels at once; a later CommitTransaction then finds depth 0 and does
    // nothing.
    transactionDepth_ = 0;
    Flush();
    EndTransaction();
}

void MemoryStore::Merge(ValueMap latest) {
    // A key missing from latest was deleted elsewhere, so it goes here too unless this store has
    // an unsaved write to it. With values a=1, b=2, pending b and latest a=3, c=4, the result is
    // a=3, b=2, c=4.
    std::erase_if(values_, [&](const auto& entry) {
        return !pending_.contains(entry.first) && !latest.contains(entry.first);
    });
    for (auto& [key, value] : latest) {
        if (pending_.contains(key)) continue;
        auto it = values_.find(key);
        // An unchanged value keeps its unusable note, so readers do not warn about it again.
        if (it != values_.end() && it->second == value) continue;
        ForgetUnusable(key);
        values_.insert_or_assign(key, std::move(value));
    }
}

void MemoryStore::Flush() {
    if (pending_.empty() && !pendingClear_) return;
    if (!Save(Changes{values_, pending_, pendingClear_})) return;
    pending_.clear();
    pendingClear_ = false;
}

}  // namespace engine
