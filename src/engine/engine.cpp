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
    object.self_ = std::prev(objects_.end());
    roots_.push_back(&object.transform());
    if (constructionDepth_ > 0) {
        object.constructing_ = true;
        constructed_.push_back(Ref<SceneObject>(object));
    }
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

SceneObject& Engine::Instantiate(const Template& source, Transform* parent) {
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
    auto built = std::move(engine_.constructed_);
    engine_.constructed_.clear();
    for (auto& ref : built)
        if (ref) ref->constructing_ = false;
    for (auto& ref : built)
        if (ref && ref->activeInHierarchy()) engine_.Awaken(*ref);
}

void Engine::Register(Component& component) {
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
}

void Engine::EnableComponent(Component& c) {
    if (c.live_) return;
    c.live_ = true;
    c.OnEnable();
}

void Engine::DisableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    c.OnDisable();
}

void Engine::Awaken(SceneObject& object) {
    // Index loop: a callback may add components to this object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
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
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            routines_.StopAllOf(c);
            DisableComponent(c);
        }
    });
}

void Engine::Destroy(SceneObject& object) {
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    destroyQueue_.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    componentDestroyQueue_.push_back(&component);
}

void Engine::DestroyNow(SceneObject& root) {
    std::vector<SceneObject*> tree;
    PreOrder(root, [&](SceneObject& o) {
        o.pendingDestroy_ = true;
        tree.push_back(&o);
    });
    // Everything first leaves the scene (OnDisable), then is told it is going (OnDestroy), and
    // only then is freed, so callbacks may still look at the rest of the tree.
    for (SceneObject* o : tree) {
        for (auto& c : o->components_) {
            routines_.StopAllOf(*c);
            DisableComponent(*c);
        }
    }
    for (SceneObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            routines_.StopAllOf(c);
            DisableComponent(c);
            if (c.awoken_) {
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
    }
    auto& siblings = root.transform().Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &root.transform()));
    root.transform().parent_ = nullptr;
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        SceneObject* o = *it;
        // Whatever is freed here leaves the destroy queues too (it may have been queued in the
        // same frame, or by an OnDestroy just above).
        for (auto& c : o->components_) {
            components_[c->registryIndex_] = nullptr;
            std::erase(componentDestroyQueue_, c.get());
        }
        std::erase(destroyQueue_, o);
        o->components_.clear();
        objects_.erase(o->self_);
    }
}

void Engine::DestroyComponentNow(Component& c) {
    routines_.StopAllOf(c);
    DisableComponent(c);
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
    components_[c.registryIndex_] = nullptr;
    auto& list = c.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void Engine::FlushDestroys() {
    // OnDestroy may destroy further objects: keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components)
            if (!c->object_->pendingDestroy_) DestroyComponentNow(*c);
        std::vector<Ref<SceneObject>> objects;
        for (SceneObject* o : destroyQueue_) objects.emplace_back(o);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (ref) DestroyNow(*ref);
    }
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
    RunStage(Stage::Input);
    RunStage(Stage::Physics);
    ForEachComponent([](Component& c) {
        if (c.started_) return;
        c.started_ = true;
        c.Start();
    });
    ForEachComponent([](Component& c) {
        if (c.started_) c.Update();
    });
    routines_.ResumeFrameStep();
    RunStage(Stage::Tweens);
    ForEachComponent([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
    RunStage(Stage::Render);
    routines_.ResumeEndOfFrame();
    FlushDestroys();
    scenes_.ApplyPending();
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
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
    for (const auto& o : objects_)
        if (o->name == name && !o->pendingDestroy_) return o.get();
    return nullptr;
}

}  // namespace engine
