/*
 * Copies a list of strings and converts it to and from JSON, keeping one rule throughout: `items_`
 * points either at the wrapper's own `own_` or at a list the caller holds.
 */
#include "core/list_wrapper.hpp"

#include <nlohmann/json.hpp>

#include "core/json_parse.hpp"

namespace tandem {

// Copying `items_` as it stands would leave an owning copy pointing into `other`, so it is aimed
// at the new `own_` instead.
ListWrapper::ListWrapper(const ListWrapper& other)
    : own_(other.shares() ? std::vector<std::string>() : other.own_),
      items_(other.shares() ? other.items_ : &own_) {}

ListWrapper& ListWrapper::operator=(const ListWrapper& other) {
    if (this == &other) return *this;
    if (other.shares()) {
        own_.clear();
        items_ = other.items_;
    } else {
        own_ = other.own_;
        items_ = &own_;
    }
    return *this;
}

std::string ListWrapper::ToJson() const {
    nlohmann::json j = {{"items", items()}};
    // The library's dump throws when a string is not valid UTF-8.
    return j.dump();
}

std::optional<ListWrapper> ListWrapper::FromJson(std::string_view text, std::string* error) {
    auto fail = [error](std::string problem) -> std::optional<ListWrapper> {
        if (error) *error = std::move(problem);
        return std::nullopt;
    };
    JsonParse parse = ParseJsonText(text);
    if (!parse.json) return fail(parse.problem);
    const nlohmann::json& j = *parse.json;
    if (!j.is_object()) return fail("expected a JSON object with an \"items\" array");
    ListWrapper out;
    auto it = j.find("items");
    // A null counts as absent: {"items": null} gives an empty list, just as {} does.
    if (it == j.end() || it->is_null()) return out;
    if (!it->is_array()) return fail("\"items\" is not an array");
    for (const auto& item : *it) {
        if (!item.is_string()) return fail("\"items\" holds a value that is not a string");
        out.items().push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace tandem
