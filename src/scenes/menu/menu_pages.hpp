#pragma once

#include <vector>

#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "scenes/menu/menu_back.hpp"
#include "scenes/menu_style.hpp"

namespace tandem {

class HomeUI;
struct MenuSceneAssets;

struct MenuPages {
    HomeUI* home = nullptr;
    // Every screen's rectangle (each with a canvas group), faded by its distance from the view.
    std::vector<engine::Ref<engine::RectTransform>> screens;
    engine::Ref<MenuBack> back;
};

// Builds the menu's pages on `pages` (the canvas that slides) and wires them to each other, to
// the language event and to the saved data: home in the middle, the worlds page to the right,
// the options to the left and the palettes above.
MenuPages BuildMenuPages(engine::Engine& engine, const MenuSceneAssets& assets, MenuStyle& style,
                         engine::RectTransform& pages);

}  // namespace tandem
