#pragma once

#include <algorithm>
#include <vector>

#include "engine/asset.hpp"

namespace tandem {

// A list asset filled at run time (the doors of the current board, the languages). Elements are
// compared with ==, so T is typically an engine::Ref<U> or a pointer. Add and Remove may be
// overridden by the concrete lists.
template <class T>
class RuntimeList : public engine::Asset {
  public:
    std::vector<T> Items;

    // Appends `t` unless it is already in the list.
    virtual void Add(T t) {
        if (GetIndex(t) < 0) Items.push_back(std::move(t));
    }
    // Removes the first occurrence of `t`; nothing when absent.
    virtual void Remove(T t) {
        auto it = std::find(Items.begin(), Items.end(), t);
        if (it != Items.end()) Items.erase(it);
    }
    // The position of the first occurrence of `t`, or -1.
    int GetIndex(const T& t) const {
        auto it = std::find(Items.begin(), Items.end(), t);
        return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
    }
};

}  // namespace tandem
