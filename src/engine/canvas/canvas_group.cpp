#include "engine/canvas/canvas_group.hpp"

#include "engine/engine.hpp"
#include "engine/scene_object.hpp"

namespace engine {

GroupState GroupState::Under(const CanvasGroup& group) const {
    if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
    return {alpha * group.alpha, interactable && group.interactable,
            blocksRaycasts && group.blocksRaycasts};
}

GroupState EffectiveGroupState(const SceneObject& object) {
    return CanvasGroupChain().StateOf(object);
}

GroupState CanvasGroupChain::StateOf(const SceneObject& object) {
    const uint64_t version = object.engine().structureVersion();
    if (object_ != &object || version_ != version) {
        object_ = &object;
        version_ = version;
        groups_.clear();
        for (const Transform* t = &object.transform(); t; t = t->parent()) {
            const auto& components = t->gameObject().components();
            // Components in reverse, so that within one object the last group is the innermost.
            for (auto it = components.rbegin(); it != components.rend(); ++it)
                if (auto* g = dynamic_cast<const CanvasGroup*>(it->get())) groups_.push_back(g);
        }
    }
    // The enabled groups up to and including the first that ignores its parents, applied from
    // the outermost in; a disabled group has no effect.
    size_t end = 0;
    while (end < groups_.size()) {
        const CanvasGroup& g = *groups_[end++];
        if (g.enabled() && g.ignoreParentGroups) break;
    }
    GroupState state;
    for (size_t i = end; i-- > 0;)
        if (groups_[i]->enabled()) state = state.Under(*groups_[i]);
    return state;
}

}  // namespace engine
