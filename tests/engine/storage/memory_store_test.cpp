#include "engine/storage/memory_store.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A store that keeps its values in a map of its own and can be told to refuse a save, to show
// what a backend's store is handed.
class RecordingStore : public MemoryStore {
  public:
    using MemoryStore::ValueMap;
    ValueMap kept{{"Lang", 2}};
    std::vector<std::vector<std::string>> saves;  // the keys of each save, "*" for a clear
    bool refuse = false;

  protected:
    void Load(ValueMap& values) const override { values = kept; }
    std::optional<ValueMap> Latest() override { return kept; }
    bool Save(const Changes& changes) override {
        if (refuse) return false;
        std::vector<std::string> keys;
        if (changes.cleared) {
            keys.push_back("*");
            kept.clear();
        }
        for (const std::string& key : changes.keys) {
            keys.push_back(key);
            auto it = changes.values.find(key);
            if (it == changes.values.end())
                kept.erase(key);
            else
                kept.insert_or_assign(key, it->second);
        }
        saves.push_back(keys);
        return true;
    }
};

TEST(MemoryStore, KeepsValuesOfOneKindPerKeyForTheRun) {
    MemoryStore store;
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.SetString("a", "now text");
    EXPECT_EQ(store.KindOf("a"), KeyValueStore::Kind::String);
    EXPECT_EQ(store.GetInt("a"), std::nullopt);
    EXPECT_EQ(store.Entries(), (std::vector<StoredEntry>{{"a", "now text"}, {"b", "x"}}));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

TEST(MemoryStore, HandsEachOutermostCommitOnWholeAndKeepsRefusedOnesPending) {
    RecordingStore store;
    EXPECT_EQ(store.GetInt("Lang"), 2);  // loaded before the first read
    store.SetInt("Music", 0);
    {
        StoreTransaction outer(store);
        store.SetInt("Forest1", 5);
        {
            StoreTransaction inner(store);
            store.SetInt("Forest", 2);
        }
        EXPECT_EQ(store.saves.size(), 1u);  // nothing until the outermost commit
    }
    EXPECT_EQ(store.saves,
              (std::vector<std::vector<std::string>>{{"Music"}, {"Forest", "Forest1"}}));

    // A refused save goes with the next one.
    store.refuse = true;
    store.SetInt("Input", 1);
    store.refuse = false;
    store.SetInt("SFX", 0);
    EXPECT_EQ(store.saves.back(), (std::vector<std::string>{"Input", "SFX"}));
    store.DeleteAll();
    store.SetInt("Lang", 1);
    EXPECT_EQ(store.saves.back(), std::vector<std::string>{"Lang"});
    EXPECT_EQ(store.kept, (RecordingStore::ValueMap{{"Lang", 1}}));
}

// Another program changed what is kept: a transaction starts from that, with this store's own
// unsaved writes on top.
TEST(MemoryStore, ATransactionStartsFromWhatIsKeptNow) {
    RecordingStore store;
    store.SetInt("Forest", 3);
    store.refuse = true;
    store.SetInt("Music", 0);  // not saved: still this store's own
    store.refuse = false;
    store.kept = {{"Forest", 9}, {"Music", 1}, {"Desert", 2}};  // Lang deleted elsewhere
    StoreTransaction together(store);
    EXPECT_EQ(store.GetInt("Forest"), 9);
    EXPECT_EQ(store.GetInt("Music"), 0);
    EXPECT_EQ(store.GetInt("Desert"), 2);
    EXPECT_FALSE(store.HasKey("Lang"));
}

}  // namespace
}  // namespace engine
