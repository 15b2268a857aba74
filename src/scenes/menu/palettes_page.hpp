#pragma once

#include "engine/canvas/rect_transform.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace tandem {

class HomeUI;
class PalettesPage;

namespace menu {

// The palettes page on `screen`: how palettes are won, two pages of palette entries that slide
// and the arrows between them.
PalettesPage& BuildPalettesPage(MenuBuilder& b, engine::RectTransform& screen, HomeUI& home);

}  // namespace menu
}  // namespace tandem
