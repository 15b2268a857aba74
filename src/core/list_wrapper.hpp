#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandem {

// The stored form of a list of strings: the JSON object {"items": [ ... ]}.
//
// A wrapper either owns its list (default constructor, FromJson) or shares the caller's list
// (the constructor taking a list): no copy is made, items() is the caller's vector, and the
// caller keeps it alive for as long as the wrapper is used. Copies of a sharing wrapper share
// the same list; copies of an owning wrapper own a copy.
class ListWrapper {
  public:
    ListWrapper() : items_(&own_) {}
    explicit ListWrapper(std::vector<std::string>& shared) : items_(&shared) {}
    ListWrapper(const ListWrapper& other);
    ListWrapper& operator=(const ListWrapper& other);

    std::vector<std::string>& items() { return *items_; }
    const std::vector<std::string>& items() const { return *items_; }
    bool shares() const { return items_ != &own_; }

    std::string ToJson() const;
    // Parses {"items": [...]}: an absent "items" is an empty list; anything that is not an
    // object, an "items" that is not an array of strings, or broken JSON gives nothing, with the
    // problem in `error` when given.
    static std::optional<ListWrapper> FromJson(std::string_view text, std::string* error = nullptr);

  private:
    std::vector<std::string> own_;
    std::vector<std::string>* items_;
};

}  // namespace tandem
