#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/subsystem.hpp"

namespace engine {

// A stored value: a 32-bit integer or a string.
using StoredValue = std::variant<int32_t, std::string>;

struct StoredEntry {
    std::string key;
    StoredValue value;
    bool operator==(const StoredEntry&) const = default;
};

// The persistent map from string keys to integers or strings that the game keeps its options and
// progress in. Keys are case-sensitive; a key holds one value of one kind at a time.
//
// Writes take effect at once. Writes made between BeginTransaction and CommitTransaction reach the
// permanent store together or not at all; transactions nest (only the outermost commit writes).
// Reads always see the latest writes, also when writing to permanent storage failed.
class KeyValueStore : public Subsystem {
  public:
    enum class Kind { None, Int, String };

    virtual Kind KindOf(std::string_view key) const = 0;
    bool HasKey(std::string_view key) const { return KindOf(key) != Kind::None; }
    // The value when the key holds one of that kind; nothing when it is absent or of the other.
    virtual std::optional<int32_t> GetInt(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteAll() = 0;
    // Every key with its value, sorted by key.
    virtual std::vector<StoredEntry> Entries() const = 0;

    virtual void BeginTransaction() {}
    virtual void CommitTransaction() {}

    // Notes that a reader found the value of `key` unusable (of the other kind, outside its
    // range). True the first time for that value, so a reader that reads the key again (the
    // game reads its options at each visit to its home screen) warns once a run.
    bool NoteUnusable(std::string_view key) const {
        return unusable_.insert(std::string(key)).second;
    }

  protected:
    // A key given a new value (or every key, when all were deleted): its value is not known to
    // be unusable.
    void ForgetUnusable(std::string_view key) const {
        if (auto it = unusable_.find(key); it != unusable_.end()) unusable_.erase(it);
    }
    void ForgetAllUnusable() const { unusable_.clear(); }

  private:
    mutable std::set<std::string, std::less<>> unusable_;
};

// Groups the writes of its lifetime into one transaction of `store`.
class StoreTransaction {
  public:
    explicit StoreTransaction(KeyValueStore& store) : store_(store) { store_.BeginTransaction(); }
    ~StoreTransaction() { store_.CommitTransaction(); }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

  private:
    KeyValueStore& store_;
};

}  // namespace engine
