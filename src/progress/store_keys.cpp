/*
 * Composes store keys by joining a name with a prefix, suffix or level number, and tests whether a
 * given key is one the store keeps for itself or one that holds a world's progress.
 */
#include "progress/store_keys.hpp"

#include <algorithm>

namespace tandem::store_keys {

std::string WorldCurrentLevel(std::string_view world) {
    return std::string(world) + std::string(kCurrentSuffix);
}

std::string LevelSteps(std::string_view world, int level) {
    return std::string(world) + std::to_string(level);
}

std::string MyLevelSteps(std::string_view name) {
    return std::string(kMyLevelPrefix) + std::string(name);
}

bool IsReserved(std::string_view key) {
    return key.starts_with(kPalettePrefix) || key.starts_with(kMyLevelPrefix) ||
           std::find(kFixed.begin(), kFixed.end(), key) != kFixed.end();
}

bool IsKeyOfWorld(std::string_view key, std::string_view world) {
    if (key.size() <= world.size() || !key.starts_with(world)) return false;
    std::string_view rest = key.substr(world.size());
    if (rest == kCurrentSuffix) return true;
    // For world "Meadow", "Meadow3" passes as all digits and "Meadow3Hints" as digits then suffix;
    // "MeadowHints" fails because digits is 0.
    size_t digits = rest.find_first_not_of("0123456789");
    if (digits == std::string_view::npos) return true;
    return digits > 0 && rest.substr(digits) == kHintsSuffix;
}

}  // namespace tandem::store_keys
