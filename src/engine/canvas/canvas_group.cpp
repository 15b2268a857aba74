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
    // Innermost first; a group that ignores its parents ends the climb.
    const CanvasGroup* groups[32];
    int count = 0;
    std::vector<const CanvasGroup*> more;  // only for unusually deep nesting
    auto add = [&](const CanvasGroup* g) {
        if (count < 32)
            groups[count++] = g;
        else
            more.push_back(g);
    };
    bool stop = false;
    for (const Transform* t = &object.transform(); t && !stop; t = t->parent()) {
        const auto& components = t->gameObject().components();
        // Components in reverse, so that within one object the last group is the innermost.
        for (auto it = components.rbegin(); it != components.rend() && !stop; ++it) {
            auto* g = dynamic_cast<const CanvasGroup*>(it->get());
            if (!g || !g->enabled()) continue;
            add(g);
            stop = g->ignoreParentGroups;
        }
    }
    GroupState state;
    for (auto it = more.rbegin(); it != more.rend(); ++it) state = state.Under(**it);
    for (int i = count - 1; i >= 0; --i) state = state.Under(*groups[i]);
    return state;
}

}  // namespace engine
