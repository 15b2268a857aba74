/*
 * Finds the look of plain ground for the world being played: CurrentStyle follows the world
 * references to a style name, and Current turns that name into an entry of styles.
 */
#include "content/ground_looks.hpp"

#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "progress/levels_list.hpp"

namespace tandem {

bool IsGroundStyle(std::string_view style) {
    return style.empty() || style == "grass" || style == "ice" || style == "stone";
}

std::string GroundLooks::CurrentStyle() const {
    const DataAssetsList* list = worlds.get();
    if (!list || !currentWorld) return {};
    const auto* world = list->At<LevelsList>(currentWorld->value);
    // The bonus world counts only if this world has one; otherwise the main world's ground is
    // used.
    if (world && bonusWorld && bonusWorld->value && world->bonusLevels)
        world = world->bonusLevels.get();
    return world ? world->ground : std::string();
}

const GroundLooks::Look& GroundLooks::Current() const {
    // Static because Current returns a reference, which must outlive the call.
    static const Look kPlain;
    auto found = styles.find(CurrentStyle());
    if (found != styles.end()) return found->second;
    found = styles.find("");
    return found != styles.end() ? found->second : kPlain;
}

}  // namespace tandem
