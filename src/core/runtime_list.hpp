#pragma once

#include <algorithm>
#include <vector>

#include "engine/asset.hpp"

namespace tandem {

// A list asset filled at run time (the doors of the current board, the languages). Elements are
// compared with ==, so T is typically an engine::Ref<U> or a pointer; the order is that of first
// arrival.
template <class T>
class RuntimeList : public engine::Asset {
  public:
    std::vector<T> items;

    // Appends `t` unless it is already in the list.
    void Add(T t) {
        if (GetIndex(t) < 0) items.push_back(std::move(t));
    }
    // Removes the first occurrence of `t`; nothing when absent.
    void Remove(T t) {
        auto it = std::find(items.begin(), items.end(), t);
        if (it != items.end()) items.erase(it);
    }
    // The position of the first occurrence of `t`, or -1.
    int GetIndex(const T& t) const {
        auto it = std::find(items.begin(), items.end(), t);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
};

}  // namespace tandem
