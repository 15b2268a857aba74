#pragma once

#include <vector>

#include "engine/canvas/selectable.hpp"
#include "engine/canvas/ui_event.hpp"

namespace engine {

class ToggleGroup;

// An on/off switch. A click flips it when interactable. Every change of the value through a
// click or SetIsOn runs `onValueChanged` with the new value; SetIsOnWithoutNotify changes it
// silently. The optional `graphic` (a check mark) is shown only while on.
//
// In a toggle group, turning one toggle on first turns the others off (each notifies), then
// notifies itself. Unless the group allows switching off, the toggle that is on cannot be turned
// off (only by turning another one on).
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool notify, bool byGroup = false);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    bool AnyTogglesOn() const;

  private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnOthersOff(Toggle& on);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
