/*
 * Keeps an object's active flag and component list and tells the engine what a change means for
 * its components; while constructing_ is set, changes are recorded but nothing is awoken, enabled
 * or disabled from here.
 */
#include "engine/scene_object.hpp"

#include "engine/engine.hpp"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name_)
    : name(std::move(name_)), engine_(engine), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    bool parentActive =
        !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent the tree stays inactive either way, so only the flag changes.
    if (!parentActive || constructing_) return;
    if (active)
        engine_.ActivateTree(*this);
    else
        engine_.DeactivateTree(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> owned) {
    Component& c = *owned;
    c.object_ = this;
    components_.push_back(std::move(owned));
    engine_.Register(c);
    ComponentsChanged();
    if (constructing_ || !activeInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    // Awake may itself disable the component, deactivate the object or mark the component for
    // destruction, so the state is read again.
    if (c.enabled_ && activeInHierarchy() && !c.pendingDestroy_) engine_.EnableComponent(c);
}

void SceneObject::ComponentsChanged() {
    lookups_.clear();
    engine_.StructureChanged();
}

void SceneObject::Destroy() {
    engine_.Destroy(*this);
}

void SceneObject::DontDestroyOnLoad() {
    transform_.SetParent(nullptr, true);
    persistent_ = true;
}

}  // namespace engine
