/*
 * Switches a toggle's value and keeps its group in step. Each change goes through Set, which
 * updates the graphic, has the group turn the others off, then notifies. Those others come back
 * into Set with byGroup true.
 */
#include "engine/canvas/toggle.hpp"

#include <algorithm>

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Remove(*this);
    group_ = group;
    if (group) {
        group->Add(*this);
        if (isOn_) group->TurnOthersOff(*this);
    }
}

void Toggle::Set(bool value, bool notify, bool byGroup) {
    if (value == isOn_) return;
    ToggleGroup* g = group_.get();
    // byGroup skips this refusal; otherwise the group could not turn off the toggle being
    // replaced.
    if (!value && !byGroup && g && !g->allowSwitchOff && g->isActiveAndEnabled()) return;
    isOn_ = value;
    ShowGraphic();
    if (value && g) g->TurnOthersOff(*this);
    if (notify) onValueChanged.Invoke(value);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetShownAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    // Set returns early on an unchanged value, so the starting state has to be shown here.
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Remove(*this);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::Add(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.push_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
    // Listeners run inside Set and may change the membership, so the loop walks a copy. The others
    // notify even when `on` was set silently.
    auto toggles = toggles_;
    for (auto& t : toggles)
        if (t && t != &on && t->isOn()) t->Set(false, true, true);
}

}  // namespace engine
