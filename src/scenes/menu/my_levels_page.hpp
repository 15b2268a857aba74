#pragma once

#include <vector>

#include "engine/canvas/rect_transform.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace tandem {

class MyLevelsList;

namespace menu {

// The player's own levels on the worlds page: a "My levels" button under the world cards
// (shown while there are any) and, a page above the world select, their list; choosing one
// plays it in the one-level scene, which comes back to the menu. `select` is what slides
// between the two. Adds the list's screen to `screens` for the page fader.
MyLevelsList& BuildMyLevelsPage(MenuBuilder& b, engine::RectTransform& select,
                                engine::Transform& worldsScreen,
                                std::vector<engine::Ref<engine::RectTransform>>& screens);

}  // namespace menu
}  // namespace tandem
