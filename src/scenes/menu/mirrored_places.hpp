#pragma once

#include <memory>

#include "engine/component.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace tandem {

// Keeps a page's mirrored places (menu::Mirror) on the side the current language reads from:
// when the page is enabled (a panel opened after the language was chosen) and on every language
// change (Apply, wired to the language event).
class MirroredPlaces : public engine::Component {
  public:
    std::shared_ptr<menu::Mirror> mirror = std::make_shared<menu::Mirror>();

    void Apply();

  protected:
    void OnEnable() override { Apply(); }
};

}  // namespace tandem
