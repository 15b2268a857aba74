#pragma once

#include <cstdint>
#include <vector>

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

// The canvas groups on an object and on its ancestors, innermost first, found by a walk up the
// tree that is done again only when the scene's structure changed (Engine::structureVersion).
// For what asks for its group state every frame: the groups' fields and whether they are enabled
// are read at each ask, so the answer is always EffectiveGroupState's.
class CanvasGroupChain {
  public:
    GroupState StateOf(const SceneObject& object);

  private:
    std::vector<const CanvasGroup*> groups_;
    const SceneObject* object_ = nullptr;
    uint64_t version_ = 0;
};

}  // namespace engine
