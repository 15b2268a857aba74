/*
 * Holds the player's files as byte vectors in a map keyed by name. Read, Write and Remove check
 * the name first, and of these only Write warns about a bad one; the others answer as if there
 * were no such file. List puts the names in a case-blind order, which the map itself does not
 * have.
 */
#include "engine/storage/user_folder.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/printable_text.hpp"

namespace engine {
namespace {

// Unlike std::isalnum, this does not depend on the locale and is defined for negative char values,
// so the bytes of a non-ASCII UTF-8 letter are refused.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '_';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void WarnBadName(std::string_view name) {
    Log::Warning("\"" + PrintableText(name) +
                 "\" is not a name for a file of your own: use 1 to 40 letters, digits, spaces, "
                 "'-' or '_', not starting with a space or '-'");
}

}  // namespace

UserFolder::UserFolder(Engine& /*engine*/) {}

bool UserFolder::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    if (name.front() == ' ' || name.front() == '-') return false;
    return std::all_of(name.begin(), name.end(), IsNameCharacter);
}

void UserFolder::SortNames(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        auto lowered = [](char x, char y) { return Lower(x) < Lower(y); };
        if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowered))
            return true;
        if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowered))
            return false;
        // Names that differ only in case fall back to byte order, which keeps the result fixed:
        // "b", "a", "A" become "A", "a", "b".
        return a < b;
    });
}

std::vector<std::string> UserFolder::List() const {
    std::vector<std::string> names;
    names.reserve(files_.size());
    for (const auto& entry : files_) names.push_back(entry.first);
    SortNames(names);
    return names;
}

std::optional<std::vector<uint8_t>> UserFolder::Read(std::string_view name) const {
    if (!IsValidName(name)) return std::nullopt;
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool UserFolder::Write(std::string_view name, std::span<const uint8_t> bytes) {
    if (!IsValidName(name)) {
        WarnBadName(name);
        return false;
    }
    // An existing file is replaced whole, and the bytes are copied, so the caller's span need not
    // outlive the call.
    files_.insert_or_assign(std::string(name), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return true;
}

bool UserFolder::Remove(std::string_view name) {
    if (!IsValidName(name)) return false;
    auto it = files_.find(name);
    if (it == files_.end()) return false;
    files_.erase(it);
    return true;
}

}  // namespace engine
