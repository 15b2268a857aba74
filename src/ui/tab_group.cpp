/*
 * Keeps a list of tabs and the one selected, and derives looks and pages from them: each pointer
 * event first settles the selection, then repaints the rest as idle.
 */
#include "ui/tab_group.hpp"

#include <algorithm>

#include "ui/tab_button.hpp"

namespace tandem {
namespace {

void ShowLook(TabButton& button, const engine::Ref<engine::Sprite>& look) {
    if (engine::Image* background = button.background()) background->sprite = look;
}

}  // namespace

void TabGroup::Subscribe(TabButton& button) {
    // Destroyed tabs are dropped before the search, and a tab that joins twice is listed once.
    std::erase_if(tabButtons_, [](const engine::Ref<TabButton>& tab) { return !tab; });
    if (std::find(tabButtons_.begin(), tabButtons_.end(), &button) == tabButtons_.end())
        tabButtons_.emplace_back(&button);
    if (button.tabPage) button.tabPage->SetActive(false);
}

void TabGroup::OnTabEnter(TabButton& button) {
    ResetTabs();
    if (selectedTab_ != &button) ShowLook(button, tabHover);
}

void TabGroup::OnTabExit(TabButton&) {
    ResetTabs();
}

void TabGroup::OnTabSelected(TabButton& button) {
    if (TabButton* previous = selectedTab_.get()) previous->onTabDeselected.Invoke();
    // Set before ResetTabs and ShowPage, which compare against it; clicking the selected tab again
    // still invokes both of its responses.
    selectedTab_ = &button;
    button.onTabSelected.Invoke();
    ShowLook(button, tabSelected);
    ResetTabs();
    ShowPage();
}

void TabGroup::ResetTabs() {
    for (const auto& tab : tabButtons_)
        if (tab && tab != selectedTab_) ShowLook(*tab, tabIdle);
}

void TabGroup::ShowPage() {
    for (const auto& tab : tabButtons_)
        if (tab && tab->tabPage) tab->tabPage->SetActive(tab == selectedTab_);
}

}  // namespace tandem
