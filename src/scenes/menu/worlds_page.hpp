#pragma once

#include "engine/canvas/rect_transform.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace tandem {

class HomeUI;
class WorldSelectScreen;

namespace menu {

// The worlds page on `page`: the world select (two world cards that take turns, arrows between
// worlds) and, a screen below it, the level select; the two move as one. Adds both screens to
// `screens` for the page fader.
WorldSelectScreen& BuildWorldsPage(MenuBuilder& b, engine::RectTransform& page, HomeUI& home,
                                   std::vector<engine::Ref<engine::RectTransform>>& screens);

}  // namespace menu
}  // namespace tandem
