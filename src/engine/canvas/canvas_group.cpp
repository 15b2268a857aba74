#include "engine/canvas/canvas_group.hpp"

#include <vector>

#include "engine/scene_object.hpp"

namespace engine {

GroupState GroupState::Under(const CanvasGroup& group) const {
    if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
    return {alpha * group.alpha, interactable && group.interactable,
            blocksRaycasts && group.blocksRaycasts};
}

GroupState EffectiveGroupState(const SceneObject& object) {
    std::vector<const CanvasGroup*> groups;  // innermost first
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            groups.push_back(g);
            if (g->ignoreParentGroups) break;
        }
        if (!groups.empty() && groups.back()->ignoreParentGroups) break;
    }
    GroupState state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = state.Under(**it);
    return state;
}

}  // namespace engine
