#pragma once

#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace tandem {

// Holds the current data asset of some role (the current language, the equipped palette, the
// animation set of the current level). May be empty.
class AssetHolder : public engine::Asset {
  public:
    engine::Ref<engine::Asset> held;

    // The held asset as the kind the caller expects; null when empty or of another kind.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(held.get());
    }
};

}  // namespace tandem
