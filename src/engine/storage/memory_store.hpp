#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/storage/key_value_store.hpp"

namespace engine {

// A store whose values live in memory: every read is answered from its map and every write lands
// there first; the writes of a transaction are handed on together at the outermost commit.
//
// On its own it keeps nothing beyond the run (tests, runs that keep nothing). A backend's store
// derives from it to keep the values for good (a file, the page's storage): Load reads them in,
// once, before the first read or write, and Save is handed the changes of each commit.
//
// Another program may write the same file meanwhile (a second game left open). So an outermost
// transaction starts from what is kept now (Latest): reads inside it see the other program's
// saves, with this store's own unsaved writes on top, and a read-modify-write in a transaction
// (the furthest level only grows) never undoes what the other saved.
class MemoryStore : public KeyValueStore {
  public:
    MemoryStore() = default;
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;

    Kind KindOf(std::string_view key) const override;
    std::optional<int32_t> GetInt(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteAll() override;
    std::vector<StoredEntry> Entries() const override;
    void BeginTransaction() override;
    void CommitTransaction() override;

  protected:
    using ValueMap = std::map<std::string, StoredValue, std::less<>>;
    using KeySet = std::set<std::string, std::less<>>;

    // The changes of one commit: every key written or deleted (a key that `values` no longer
    // holds was deleted), after every key was deleted first when `cleared`.
    struct Changes {
        const ValueMap& values;
        const KeySet& keys;
        bool cleared;
    };

    // Reads the kept values into `values`.
    virtual void Load(ValueMap& values) const { (void)values; }
    // Keeps `changes`; false leaves them pending, so they go with the next commit.
    virtual bool Save(const Changes& changes) {
        (void)changes;
        return true;
    }
    // At the start of an outermost transaction: every value kept now, or nothing when they
    // cannot be read. A store may hold its lock on them from here to EndTransaction, so no one
    // writes between this read and the transaction's Save.
    virtual std::optional<ValueMap> Latest() { return std::nullopt; }
    // The end of an outermost transaction, after its Save (if it had changes).
    virtual void EndTransaction() {}
    // Saves what a transaction still open holds. A derived store calls it in its destructor,
    // while its Save can still run.
    void SaveOpenTransaction();

  private:
    void EnsureLoaded() const;
    void Put(std::string_view key, StoredValue value);
    void Flush();
    // Takes in `latest` for every key without a change of this store's own.
    void Merge(ValueMap latest);

    mutable ValueMap values_;
    mutable bool loaded_ = false;
    // Changes not yet saved: keys written or deleted, and whether everything was cleared.
    KeySet pending_;
    bool pendingClear_ = false;
    int transactionDepth_ = 0;
};

}  // namespace engine
