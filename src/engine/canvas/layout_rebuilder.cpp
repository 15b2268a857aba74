#include "engine/canvas/layout_rebuilder.hpp"

#include "engine/canvas/layout_group.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/scene_object.hpp"

namespace engine {
namespace {

void Walk(Transform& t, bool force) {
    SceneObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    for (LayoutGroup* group : o.GetComponents<LayoutGroup>())
        if (group->enabled() && (force || group->NeedsRebuild())) group->Rebuild();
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
