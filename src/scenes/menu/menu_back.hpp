#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class HomeUI;
class WorldSelectScreen;

// What Escape (or the gamepad's B) does on the menu: back one page.
class MenuBack : public engine::Component {
  public:
    engine::Ref<HomeUI> home;
    engine::Ref<WorldSelectScreen> worlds;

    void Back();
};

}  // namespace tandem
