#pragma once

#include "engine/canvas/rect_transform.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace tandem {

class LevelSelectScreen;
class WorldSelectScreen;

namespace menu {

// The level select on `screen` (its LevelSelectScreen already added): the world's title,
// picture and progress, two pages of four level buttons that slide, and the arrows between
// pages; its back button returns to `worlds`.
void BuildLevelsPage(MenuBuilder& b, engine::RectTransform& screen, LevelSelectScreen& levelScreen,
                     WorldSelectScreen& worlds);

}  // namespace menu
}  // namespace tandem
