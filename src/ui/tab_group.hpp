#pragma once

#include <vector>

#include "engine/canvas/sprite.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class TabButton;

// A row of tabs of which one at a time is selected and shows its page. Each tab's background
// takes one of three looks: idle, hovered (the pointer over a tab that is not the selected one)
// and selected. The tabs join the group themselves when they first start (TabButton).
class TabGroup : public engine::Component {
  public:
    engine::Ref<engine::Sprite> tabIdle;
    engine::Ref<engine::Sprite> tabHover;
    engine::Ref<engine::Sprite> tabSelected;

    // Adds `button` to the group and hides its page.
    void Subscribe(TabButton& button);
    // The pointer entered a tab: it shows the hover look unless it is the selected tab.
    void OnTabEnter(TabButton& button);
    void OnTabExit(TabButton& button);
    // A tab was clicked: the selected one is told it is deselected, the clicked one becomes
    // the selected tab, shows its look and its page; every other page is hidden.
    void OnTabSelected(TabButton& button);
    // Every tab but the selected one shows the idle look.
    void ResetTabs();
    // The selected tab's page is shown, every other tab's page hidden.
    void ShowPage();

    TabButton* selectedTab() const { return selectedTab_.get(); }
    // The tabs that joined, in the order they did (tabs since destroyed read empty).
    const std::vector<engine::Ref<TabButton>>& tabButtons() const { return tabButtons_; }

  private:
    std::vector<engine::Ref<TabButton>> tabButtons_;
    engine::Ref<TabButton> selectedTab_;
};

}  // namespace tandem
