/*
 * Looks up catalogue entries by identity and draws one at random, answering a draw that cannot be
 * made with a logged error and null.
 */
#include "core/data_assets_list.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace tandem {

int DataAssetsList::GetIndex(const engine::Asset* key) const {
    // Addresses are compared, not contents, so a null key matches the first entry whose reference
    // reads empty.
    auto it = std::find_if(assetsList.begin(), assetsList.end(),
                           [key](const engine::Ref<engine::Asset>& a) { return a.get() == key; });
    return it == assetsList.end() ? -1 : static_cast<int>(it - assetsList.begin());
}

engine::Asset* DataAssetsList::GetRandom() const {
    if (assetsList.empty()) {
        engine::Log::Error(kRandomFromEmpty);
        return nullptr;
    }
    if (!engine()) {
        engine::Log::Error(kNoEngine);
        return nullptr;
    }
    const int index = engine()->random().Range(0, static_cast<int>(assetsList.size()));
    return assetsList[static_cast<size_t>(index)].get();
}

}  // namespace tandem
