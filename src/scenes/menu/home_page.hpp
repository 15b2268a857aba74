#pragma once

#include "engine/canvas/rect_transform.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace tandem {

class HomeUI;

namespace menu {

// The home screen on `screen`: the title and pawns, the main buttons in a column (play or
// continue, worlds, colours, options) and the outside links with the credit line.
HomeUI& BuildHomePage(MenuBuilder& b, engine::RectTransform& screen);

}  // namespace menu
}  // namespace tandem
