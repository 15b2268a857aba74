#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/rect_transform.hpp"
#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "scenes/menu_style.hpp"

namespace tandem {

class HomeUI;
class OptionsPage;
class WorldSelectScreen;
struct MenuContent;
struct ProgressKit;
struct MenuSceneAssets;

// What Escape (or the gamepad's B) does on the menu: back one page.
class MenuBack : public engine::Component {
  public:
    engine::Ref<HomeUI> home;
    engine::Ref<WorldSelectScreen> worlds;

    void Back();
};

struct MenuPages {
    HomeUI* home = nullptr;
    // Every screen's rectangle (each with a canvas group), faded by its distance from the view.
    std::vector<engine::Ref<engine::RectTransform>> screens;
    engine::Ref<MenuBack> back;
};

// Builds the menu's pages on `pages` (the canvas that slides) and wires them to each other, to
// the language event and to the saved data.
MenuPages BuildMenuPages(engine::Engine& engine, const MenuSceneAssets& assets, MenuStyle& style,
                         engine::RectTransform& pages);

// The options page (the home screen's, with credits and version) or the shorter in-game panel
// (with a way home instead), under `parent`, as a card of `size`.
OptionsPage& BuildOptionsPage(engine::Engine& engine, MenuStyle& style, const MenuContent* menu,
                              engine::Transform& parent, bool inGameOptions);

// The play scene's options panel: hidden over the whole canvas until the returned call opens
// it; its own button closes it.
std::function<void()> BuildInGameOptions(engine::Engine& engine, ProgressKit& kit,
                                         const MenuContent* menu, engine::Transform& canvas);

}  // namespace tandem
