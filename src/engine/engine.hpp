#pragma once

#include <list>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets.hpp"
#include "engine/component.hpp"
#include "engine/random.hpp"
#include "engine/routine_scheduler.hpp"
#include "engine/scene_manager.hpp"
#include "engine/scene_object.hpp"
#include "engine/subsystem.hpp"
#include "engine/template.hpp"
#include "engine/time.hpp"

namespace engine {

// The run: every scene object, the data assets, time, random, routines, scenes and subsystems,
// and the frame that drives them.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    Random& random() { return random_; }
    Assets& assets() { return assets_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }

    // A new, active, empty object (a root unless a parent is given; local values kept).
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Clones a template: builds its tree, puts it under `parent` (local values kept) and then
    // runs Awake and OnEnable of the new components, once every field the factory set is in
    // place.
    SceneObject& Instantiate(const Template& source, Transform* parent = nullptr);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // Objects created while a construction scope is open get their Awake and OnEnable only when
    // the outermost scope closes, so builders can set fields first. Scene builders and
    // template factories run inside one.
    class ConstructionScope {
      public:
        explicit ConstructionScope(Engine& engine);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

      private:
        Engine& engine_;
    };

    // One frame of `unscaledDelta` real seconds:
    //  1 input poll; 2 physics trigger pass; 3 Start; 4 Update; 5 routines (seconds, next frame,
    //  until); 6 tweens; 7 LateUpdate; 8 render and audio submit; 9 end-of-frame routines;
    //  10 deferred destroys, then a pending scene load.
    void Frame(float unscaledDelta);

    // Disables and destroys every object (children before parents' removal, OnDisable before
    // OnDestroy), then the subsystems. Called by the destructor; safe to call twice.
    void Shutdown();

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    const std::vector<Transform*>& roots() const { return roots_; }
    // Every component of type T on an active object, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    SceneObject* FindByName(std::string_view name) const;
    size_t objectCount() const { return objects_.size(); }

    // Subsystems: Get creates T(Engine&) on first use; Install puts a given implementation under
    // the key Key (an interface the backend implements); Find returns null when absent.
    template <class T>
    T& Get();
    template <class Key, class Impl>
    Impl& Install(std::unique_ptr<Impl> impl);
    template <class T>
    T* Find() const;

  private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    void Register(Component& component);
    void Awaken(SceneObject& object);
    void ActivateTree(SceneObject& object);
    void DeactivateTree(SceneObject& object);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void FlushDestroys();
    void DestroyScene();
    void RunStage(Stage stage);
    template <class F>
    void ForEachComponent(F&& call);

    Time time_;
    Random random_;
    Assets assets_;
    SceneManager scenes_;
    RoutineScheduler routines_;

    std::list<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    int constructionDepth_ = 0;
    std::vector<Ref<SceneObject>> constructed_;

    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemByType_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

template <class F>
void Engine::ForEachComponent(F&& call) {
    // A snapshot by count: components added during the walk wait for the next frame.
    size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && !c->pendingDestroy_ && c->isActiveAndEnabled()) call(*c);
    }
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (!c || c->pendingDestroy_) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T& Engine::Get() {
    if (T* found = Find<T>()) return *found;
    return Install<T>(std::make_unique<T>(*this));
}

template <class Key, class Impl>
Impl& Engine::Install(std::unique_ptr<Impl> impl) {
    Impl& ref = *impl;
    subsystemByType_[std::type_index(typeid(Key))] = impl.get();
    subsystems_.push_back(std::move(impl));
    return ref;
}

template <class T>
T* Engine::Find() const {
    auto it = subsystemByType_.find(std::type_index(typeid(T)));
    return it == subsystemByType_.end() ? nullptr : dynamic_cast<T*>(it->second);
}

}  // namespace engine
