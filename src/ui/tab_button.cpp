/*
 * Caches the tab's image, joins the group at Start and forwards pointer events to it; the group
 * decides every look and page, and without one nothing happens.
 */
#include "ui/tab_button.hpp"

#include "ui/tab_group.hpp"

namespace tandem {

void TabButton::Start() {
    background_ = GetComponent<engine::Image>();
    if (tabGroup) tabGroup->Subscribe(*this);
}

void TabButton::OnPointerEnter(engine::PointerEventData&) {
    if (tabGroup) tabGroup->OnTabEnter(*this);
}

void TabButton::OnPointerExit(engine::PointerEventData&) {
    if (tabGroup) tabGroup->OnTabExit(*this);
}

void TabButton::OnPointerClick(engine::PointerEventData&) {
    if (tabGroup) tabGroup->OnTabSelected(*this);
}

}  // namespace tandem
