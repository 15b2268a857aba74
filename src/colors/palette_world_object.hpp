#pragma once

#include <cstdint>

#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace tandem {

// Reward and special-date data of a palette. `associatedWorld` is the world (a LevelsList) whose
// rewards include the palette; none for a palette owned from the start or given on a date.
struct PaletteWorldObject {
    engine::Ref<engine::Asset> associatedWorld;
    bool forPerfectScore = false;
    bool onSpecialDate = false;
    int32_t specialDayNumber = 45;
    int32_t specialDayRange = 0;
    int32_t year = 2022;
};

}  // namespace tandem
