#pragma once

#include <string>

#include "engine/storage/memory_store.hpp"

namespace engine {

// The store of the browser build, with the rules of the desktop's, in the page's localStorage.
// The whole store is one item named after the prefix without its slash ("tandem"): a JSON object
// of every key to its value, "i:" + the integer or "s:" + the string. Every commit writes the
// item whole, so the page's storage always holds the store of some commit, never part of one (a
// single item is written entirely or not at all).
//
// Earlier builds kept one item per key (PREFIX + key) and rewrote the changed ones at each
// commit: such a store is read when there is no whole item yet, and its items are removed once
// the first whole item is written. A whole item the game did not write is kept aside as
// ITEM.broken-<time> and play starts from the per-key items, if any, else afresh. A storage that
// is full or turned off gives one console warning and one notice to the player, in their
// language; play goes on in memory, and every later commit tries again.
class LocalStorageStore : public MemoryStore {
  public:
    // The prefix the game's keys had in the page's storage, one item each.
    static constexpr const char* kPrefix = "tandem/";

    explicit LocalStorageStore(std::string prefix = kPrefix);
    ~LocalStorageStore() override;

  protected:
    void Load(ValueMap& values) const override;
    bool Save(const Changes& changes) override;

  private:
    // Logs the first failure of the visit and has the page tell the player, in the language
    // `values` hold.
    void WriteFailed(const std::string& problem, const ValueMap& values) const;

    std::string prefix_;
    mutable bool writeFailed_ = false;
};

}  // namespace engine
