#pragma once

#include <string>

#include "engine/storage/memory_store.hpp"

namespace engine {

// The store of the browser build, with the rules of the desktop's, in the page's localStorage.
// `prefix` is put before the game's keys there; each stored key becomes PREFIX + key, its value
// "i:" + the integer or "s:" + the string. The whole map is read when first needed; writes reach
// localStorage at the same moments a desktop commit does, all of one transaction in one go
// (rolled back when the storage refuses one of them). A storage that is full or disabled gives
// one console warning and play goes on in memory.
class LocalStorageStore : public MemoryStore {
  public:
    // The prefix the game's keys have in the page's storage.
    static constexpr const char* kPrefix = "tandem/";

    explicit LocalStorageStore(std::string prefix = kPrefix);
    ~LocalStorageStore() override;

  protected:
    void Load(ValueMap& values) const override;
    bool Save(const Changes& changes) override;

  private:
    void WriteFailed(const std::string& problem) const;

    std::string prefix_;
    mutable bool writeFailed_ = false;
};

}  // namespace engine
