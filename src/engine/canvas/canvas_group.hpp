#pragma once

#include "engine/component.hpp"

namespace engine {

// The combined effect of every canvas group on an element's way up to the root.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The state below `group`, given the state above it.
    GroupState Under(const class CanvasGroup& group) const;
};

// Opacity, interactivity and input blocking of a UI subtree. Nested groups multiply their alpha
// and combine their flags with AND, up to and including a group that ignores its parents. A
// disabled group has no effect.
//
// interactable off: buttons and toggles below neither react nor tint as hovered (other pointer
// handlers still get their events). blocksRaycasts off: no graphic below is hit, so the pointer
// reaches whatever lies behind.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The effective group state of `object`, from its own groups and those of its ancestors.
GroupState EffectiveGroupState(const SceneObject& object);

}  // namespace engine
