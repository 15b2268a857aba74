/*
 * Walks a UI subtree depth first and reruns the enabled layout groups on each object, either all
 * of them or just those that report a change.
 */
#include "engine/canvas/layout_rebuilder.hpp"

#include "engine/canvas/layout_group.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/scene_object.hpp"

namespace engine {
namespace {

void Walk(Transform& t, bool force) {
    SceneObject& o = t.gameObject();
    // An inactive object ends the walk for its whole subtree, whereas one without a RectTransform
    // is merely passed through.
    if (!o.activeInHierarchy()) return;
    if (auto* r = o.GetComponent<RectTransform>()) {
        auto groups = r->parts().layoutGroups;  // a copy: a rebuild may change components
        for (const Ref<LayoutGroup>& g : groups)
            if (g && g->enabled() && (force || g->NeedsRebuild())) g->Rebuild();
    }
    for (Transform* child : t.children()) Walk(*child, force);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Walk(root.transform(), true);
}

void LayoutRebuilder::RebuildChanged(RectTransform& root) {
    Walk(root.transform(), false);
}

}  // namespace engine
