/*
 * Runs the life cycle of scene objects and their components, and the frame that drives them. New
 * objects join the root list and are awakened once the outermost construction scope closes;
 * enabled components then sit in three frame lists (start, update, late update) that Frame walks
 * between the subsystem stages. Destruction is deferred: Destroy only marks and queues, and
 * FlushDestroys frees at the end of the frame. Registry indices give components their order, so
 * removals leave null holes that are closed only after the queues are empty.
 */
#include "engine/engine.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace engine {
namespace {

// Calls `visit` on `object` and on each descendant, parents before children. Children are read
// anew at each level, so a callback that re-parents or adds children is seen as it stands.
template <class F>
void PreOrder(SceneObject& object, F&& visit) {
    visit(object);
    // Read after the visit, so children added by the callback are walked too; the local list stays
    // fixed while they are visited.
    auto children = object.transform().children();
    for (Transform* child : children) PreOrder(child->gameObject(), visit);
}

}  // namespace

Engine::Engine() : assets_(this), scenes_(*this), routines_(*this) {}

Engine::~Engine() {
    Shutdown();
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    // The stored iterator lets DestroyNow erase the object without searching for it.
    object.self_ = std::prev(objects_.end());
    roots_.push_back(&object.transform());
    StructureChanged();
    if (constructionDepth_ > 0) {
        object.constructing_ = true;
        constructed_.push_back(Ref<SceneObject>(object));
    }
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

SceneObject& Engine::Instantiate(const Template& source, Transform* parent) {
    // The scope closes after SetParent has run, so Awake and the activity test already see the
    // final parent.
    ConstructionScope scope(*this);
    SceneObject& object = source.Build(*this);
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

Engine::ConstructionScope::ConstructionScope(Engine& engine) : engine_(engine) {
    ++engine_.constructionDepth_;
}

Engine::ConstructionScope::~ConstructionScope() {
    if (--engine_.constructionDepth_ > 0) return;
    // Taking the list out first lets an Awake that instantiates more objects fill a fresh one
    // through its own scope.
    auto built = std::move(engine_.constructed_);
    engine_.constructed_.clear();
    // All flags drop before the first Awake. Otherwise an Awake that activates another object of
    // the batch would find it still under construction, and ActivateTree would pass it over.
    for (auto& ref : built)
        if (ref) ref->constructing_ = false;
    for (auto& ref : built)
        if (ref && ref->activeInHierarchy()) engine_.Awaken(*ref);
}

void Engine::Register(Component& component) {
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
    ++componentsAdded_;
}

void Engine::EnableComponent(Component& c) {
    if (c.live_) return;
    // Set before the callback, together with the list entries, so an OnEnable that disables its
    // own component finds it live and takes it out of the lists again.
    c.live_ = true;
    if (!c.started_) Join(starting_, c);
    if (c.ownUpdate_) Join(updating_, c);
    if (c.ownLateUpdate_) Join(lateUpdating_, c);
    c.OnEnable();
}

void Engine::DisableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    Leave(starting_, c);
    Leave(updating_, c);
    Leave(lateUpdating_, c);
    c.OnDisable();
}

void Engine::Join(FrameList& list, Component& c) {
    if (c.*list.slot != Component::kNoSlot) return;
    // A component enabled late may be older than the last entry: index 3 joining after index 7
    // marks the list unordered.
    if (!list.items.empty() && list.items.back() &&
        list.items.back()->registryIndex_ > c.registryIndex_)
        list.unordered = true;
    c.*list.slot = list.items.size();
    list.items.push_back(&c);
}

void Engine::Leave(FrameList& list, Component& c) {
    const size_t slot = c.*list.slot;
    if (slot == Component::kNoSlot) return;
    // A hole instead of an erase keeps the slots stored in the other components valid.
    list.items[slot] = nullptr;
    c.*list.slot = Component::kNoSlot;
    list.unordered = true;
}

void Engine::Retire(Component& c) {
    routines_.StopAllOf(c);
    DisableComponent(c);
}

void Engine::Awaken(SceneObject& object) {
    // Index loop: a callback may add components to this object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        // An Awake or OnEnable may deactivate the object; its remaining components then wait for
        // the next activation.
        if (!object.activeInHierarchy()) return;
        Component& c = *object.components_[i];
        if (c.pendingDestroy_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        if (c.enabled_ && object.activeInHierarchy()) EnableComponent(c);
    }
}

void Engine::ActivateTree(SceneObject& root) {
    PreOrder(root, [this](SceneObject& o) {
        if (o.activeInHierarchy() && !o.constructing_) Awaken(o);
    });
}

void Engine::DeactivateTree(SceneObject& root) {
    PreOrder(root, [this](SceneObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) Retire(*o.components_[i]);
    });
}

void Engine::Destroy(SceneObject& object) {
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    destroyQueue_.push_back(&object);
    StructureChanged();
}

void Engine::Destroy(Component& component) {
    if (component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    componentDestroyQueue_.push_back(&component);
    component.object_->ComponentsChanged();
}

void Engine::DestroyNow(SceneObject& root) {
    std::vector<SceneObject*> tree;
    PreOrder(root, [&](SceneObject& o) {
        o.pendingDestroy_ = true;
        tree.push_back(&o);
    });
    // Everything first leaves the scene (OnDisable), then is told it is going (OnDestroy), and
    // only then is freed, so callbacks may still look at the rest of the tree. A component added
    // by some OnDisable or OnDestroy of the tree is retired just before its own OnDestroy.
    for (SceneObject* o : tree)
        for (auto& c : o->components_) Retire(*c);
    for (SceneObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            Retire(c);
            if (c.awoken_) {
                // Cleared first, so OnDestroy runs at most once, and never for a component that
                // was not awoken.
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
    }
    auto& siblings = root.transform().Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &root.transform()));
    root.transform().parent_ = nullptr;
    // Parents come first in the tree list, so walking it backwards frees children before their
    // parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        SceneObject* o = *it;
        // Whatever is freed here leaves the destroy queues too (it may have been queued in the
        // same frame, or by an OnDestroy just above).
        for (auto& c : o->components_) {
            components_[c->registryIndex_] = nullptr;
            std::erase(componentDestroyQueue_, c.get());
        }
        registryHoles_ = true;
        std::erase(destroyQueue_, o);
        o->components_.clear();
        objects_.erase(o->self_);
    }
    StructureChanged();
}

void Engine::DestroyComponentNow(Component& c) {
    Retire(c);
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
    components_[c.registryIndex_] = nullptr;
    registryHoles_ = true;
    // Taken before the erase below, which frees the component and leaves `c` dangling.
    SceneObject& object = *c.object_;
    auto& list = object.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
    object.ComponentsChanged();
}

void Engine::FlushDestroys() {
    // OnDestroy may destroy further objects: keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        // Components of an object that is itself queued are left to DestroyNow, which frees them
        // with it.
        for (Component* c : components)
            if (!c->object_->pendingDestroy_) DestroyComponentNow(*c);
        // Weak references, because one destruction can free another entry: with a parent and its
        // child both queued, the parent takes the child along and the child's reference reads
        // empty.
        std::vector<Ref<SceneObject>> objects;
        for (SceneObject* o : destroyQueue_) objects.emplace_back(o);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (ref) DestroyNow(*ref);
    }
    if (!registryHoles_) return;
    registryHoles_ = false;
    // The frame lists keep their order: indices shrink, but never change places.
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
}

void Engine::DestroyScene() {
    std::vector<Ref<SceneObject>> doomed;
    for (Transform* t : roots_)
        if (!t->gameObject().persistent_) doomed.emplace_back(&t->gameObject());
    for (auto& ref : doomed)
        if (ref) DestroyNow(*ref);
    FlushDestroys();
}

void Engine::RunStage(Stage stage) {
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->OnStage(stage);
}

void Engine::Frame(float unscaledDelta) {
    time_.BeginFrame(unscaledDelta);
    // Wake requests last for one frame only; whoever still waits must ask again during this one.
    wakeRequested_ = kNeverDue;
    RunStage(Stage::Input);
    RunStage(Stage::Physics);
    Walk(starting_, [this](Component& c) {
        Leave(starting_, c);
        if (c.started_) return;
        c.started_ = true;
        c.Start();
    });
    Walk(updating_, [this](Component& c) {
        // A component enabled during this walk has not had its Start yet, so its first Update
        // waits for the next frame.
        if (!c.started_) return;
        c.Update();
        // The base Update clears the flag, so a component without an override leaves after one
        // call. An override that calls the base version leaves as well.
        if (!c.ownUpdate_) Leave(updating_, c);
    });
    routines_.ResumeFrameStep();
    RunStage(Stage::Tweens);
    Walk(lateUpdating_, [this](Component& c) {
        if (!c.started_) return;
        c.LateUpdate();
        if (!c.ownLateUpdate_) Leave(lateUpdating_, c);
    });
    RunStage(Stage::Render);
    routines_.ResumeEndOfFrame();
    // Objects destroyed during the frame are still present for rendering and end-of-frame
    // routines.
    FlushDestroys();
    scenes_.ApplyPending();
}

void Engine::WakeAfterRealSeconds(double seconds) {
    wakeRequested_ = std::min(wakeRequested_, std::max(seconds, 0.0));
}

void Engine::WakeAfterGameSeconds(double seconds) {
    // At a time scale of 0 game time stands still: what waits on it never comes by itself.
    if (time_.timeScale() > 0) WakeAfterRealSeconds(seconds / time_.timeScale());
}

// Zero asks for a frame at once; otherwise the earliest of the wake requests, routines and
// subsystems decides.
double Engine::SecondsUntilNextFrame() const {
    if (redrawRequested_ || scenes_.loadPending() || !destroyQueue_.empty() ||
        !componentDestroyQueue_.empty())
        return 0;
    // Components added since the Start walk start in the next frame.
    for (const Component* c : starting_.items)
        if (c && !c->pendingDestroy_ && c->isActiveAndEnabled()) return 0;
    double due = std::min(wakeRequested_, routines_.SecondsUntilDue());
    for (const auto& s : subsystems_) {
        if (due <= 0) return 0;
        due = std::min(due, s->SecondsUntilDue());
    }
    return std::max(due, 0.0);
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // Repeated because an OnDestroy may create new root objects. Subsystems go afterwards, last
    // one first, so they outlive the components.
    while (!roots_.empty()) {
        std::vector<Ref<SceneObject>> all;
        for (Transform* t : roots_) all.emplace_back(&t->gameObject());
        for (auto& ref : all)
            if (ref) DestroyNow(*ref);
        FlushDestroys();
    }
    subsystemByType_.clear();
    while (!subsystems_.empty()) subsystems_.pop_back();
}

SceneObject* Engine::FindByName(std::string_view name) const {
    // Inactive objects are found too; among equal names the first in the object list wins.
    for (const auto& o : objects_)
        if (o->name == name && !o->pendingDestroy_) return o.get();
    return nullptr;
}

}  // namespace engine
