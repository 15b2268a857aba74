#include "scenes/menu/menu_back.hpp"

#include <cmath>

#include "engine/canvas/rect_transform.hpp"
#include "ui/screens/home_ui.hpp"
#include "ui/screens/world_select_screen.hpp"

namespace tandem {

void MenuBack::Back() {
    HomeUI* h = home.get();
    if (!h) return;
    PageOffset at = h->pageInView();
    if (at.x == 0 && at.y == 0) return;
    if (WorldSelectScreen* w = worlds.get(); w && at.x == h->worldsPageOffset.x && at.y == 0) {
        auto* rect = w->GetComponent<engine::RectTransform>();
        engine::Vec2 from = rect ? rect->anchoredPosition() : engine::Vec2{};
        engine::Vec2 d = from - w->originalPosition();
        // The level select is in view (the world select has moved): back to the world cards.
        if (std::abs(d.x) + std::abs(d.y) > 1) {
            w->BackToWorldSelect();
            return;
        }
    }
    h->BackHomeButton();
}

}  // namespace tandem
