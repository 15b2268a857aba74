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
    return rest == kCurrentSuffix || rest.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace tandem::store_keys
