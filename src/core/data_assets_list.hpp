#pragma once

#include <string_view>
#include <vector>

#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace tandem {

// An authored catalogue of data assets: the worlds of the game, the animation sets a level may
// be built with.
class DataAssetsList : public engine::Asset {
  public:
    static constexpr std::string_view kRandomFromEmpty =
        "DataAssetsList.GetRandom: index out of range, the list is empty";
    static constexpr std::string_view kNoEngine =
        "DataAssetsList.GetRandom: the list belongs to no engine, no random source";

    std::vector<engine::Ref<engine::Asset>> assetsList;

    // The position of the first occurrence of `key`, or -1.
    int GetIndex(const engine::Asset* key) const;
    // An element drawn uniformly with the engine's random source; null (and an error in the
    // log) when the list is empty.
    engine::Asset* GetRandom() const;

    // The element at `index` as the kind the caller expects; null when out of range or of
    // another kind.
    template <class T>
    T* At(int index) const {
        if (index < 0 || index >= static_cast<int>(assetsList.size())) return nullptr;
        return dynamic_cast<T*>(assetsList[static_cast<size_t>(index)].get());
    }
    template <class T>
    T* GetRandomAs() const {
        return dynamic_cast<T*>(GetRandom());
    }
};

}  // namespace tandem
