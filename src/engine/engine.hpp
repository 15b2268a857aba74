#pragma once

#include <algorithm>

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

    // Frames on demand. A backend that can wait between frames (the desktop window, the
    // browser) asks after each frame how soon the next one is due, in real seconds: 0 while
    // anything changes by itself (a tween plays, a routine waits for the next frame or a
    // condition, components wait for Start, a scene is loading, the last frame drew a changed
    // picture, input is held), the time until the earliest timed thing (a routine's seconds
    // wait, a voice's end, a script's wait, or what components asked for below), else
    // kNeverDue: nothing changes until input arrives. Subsystems answer for themselves
    // (Subsystem::SecondsUntilDue).
    double SecondsUntilNextFrame() const;
    // For a component whose Update changes things with time in a way nothing above shows (it
    // counts time, it polls): called during a frame, they hold for the frame after it.
    void KeepAnimating() { WakeAfterRealSeconds(0); }
    void WakeAfterRealSeconds(double seconds);
    // Scaled game seconds (Time::deltaTime's kind), turned into real ones at the current scale.
    void WakeAfterGameSeconds(double seconds);
    // The next frame draws its picture even if nothing in it changed (the window was uncovered,
    // a picture of it is to be saved). The renderer clears the request when it draws.
    void RequestRedraw() { redrawRequested_ = true; }
    bool redrawRequested() const { return redrawRequested_; }
    void ClearRedrawRequest() { redrawRequested_ = false; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    const std::vector<Transform*>& roots() const { return roots_; }
    // Every component of type T on an active object, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Every component of type T that is not marked for destruction, on active objects or not, in
    // creation order. Worked out once and kept until the structure changes, so that what looks
    // for one kind of component every frame (the renderer, for cameras and meshes) does not cast
    // every component of the scene. The next call after a change rebuilds the list in place: copy
    // it to change the scene while going through it.
    template <class T>
    const std::vector<T*>& ComponentsOfType() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    SceneObject* FindByName(std::string_view name) const;
    size_t objectCount() const { return objects_.size(); }
    // How many components have ever been added: a cheap way to tell that something new may be
    // there to look at.
    uint64_t componentsAdded() const { return componentsAdded_; }
    // Goes up whenever the tree of objects or an object's list of components changes: an object
    // made, re-parented or destroyed, a component added or destroyed. What keeps the result of a
    // walk over the tree from frame to frame (the canvas groups above a button) keeps the number
    // it saw and walks again once it moved.
    uint64_t structureVersion() const { return structureVersion_; }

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
    void StructureChanged() { ++structureVersion_; }

    // The components one step of the frame walks, in the order they were added: a component
    // joins when it becomes live (and waits for Start, or has an Update or LateUpdate of its
    // own) and leaves when it stops being live, so idle components cost a frame nothing.
    struct FrameList {
        std::vector<Component*> items;
        size_t Component::*slot;  // where a member keeps its place in `items`
        bool unordered = false;   // holes or members out of order: tidied before the next walk
    };
    static void Join(FrameList& list, Component& c);
    static void Leave(FrameList& list, Component& c);
    // Calls `call` for every member live at the start of the walk (a snapshot by count:
    // components joining during the walk wait for the next frame).
    template <class F>
    void Walk(FrameList& list, F&& call);
    // Stops a component's routines and takes it off the scene (OnDisable once).
    void Retire(Component& c);

    Time time_;
    Random random_;
    Assets assets_;
    SceneManager scenes_;
    RoutineScheduler routines_;

    std::list<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;
    bool registryHoles_ = false;  // destroyed components left null entries in components_
    uint64_t componentsAdded_ = 0;
    uint64_t structureVersion_ = 0;
    FrameList starting_{{}, &Component::startSlot_};
    FrameList updating_{{}, &Component::updateSlot_};
    FrameList lateUpdating_{{}, &Component::lateUpdateSlot_};
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    int constructionDepth_ = 0;
    std::vector<Ref<SceneObject>> constructed_;

    // ComponentsOfType's lists, by type.
    struct TypeIndex {
        virtual ~TypeIndex() = default;
        uint64_t version = 0;
    };
    template <class T>
    struct TypeIndexOf : TypeIndex {
        std::vector<Component*> components;  // the same components as `found`, for their objects
        std::vector<T*> found;
    };
    template <class T>
    const TypeIndexOf<T>& IndexOf() const;
    mutable std::unordered_map<std::type_index, std::unique_ptr<TypeIndex>> typeIndexes_;

    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemByType_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    double wakeRequested_ = kNeverDue;  // real seconds after the current frame (WakeAfter...)
    bool redrawRequested_ = false;
};

template <class F>
void Engine::Walk(FrameList& list, F&& call) {
    if (list.unordered) {
        std::erase(list.items, nullptr);
        std::sort(list.items.begin(), list.items.end(), [](const Component* a, const Component* b) {
            return a->registryIndex_ < b->registryIndex_;
        });
        for (size_t i = 0; i < list.items.size(); ++i) list.items[i]->*list.slot = i;
        list.unordered = false;
    }
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (c && !c->pendingDestroy_ && c->isActiveAndEnabled()) call(*c);
    }
}

template <class T>
const Engine::TypeIndexOf<T>& Engine::IndexOf() const {
    std::unique_ptr<TypeIndex>& slot = typeIndexes_[std::type_index(typeid(T))];
    if (!slot) {
        slot = std::make_unique<TypeIndexOf<T>>();
        slot->version = structureVersion_ - 1;  // not yet built
    }
    auto& index = static_cast<TypeIndexOf<T>&>(*slot);
    if (index.version == structureVersion_) return index;
    index.version = structureVersion_;
    index.components.clear();
    index.found.clear();
    for (Component* c : components_) {
        if (!c || c->pendingDestroy_) continue;
        if (auto* t = dynamic_cast<T*>(c)) {
            index.components.push_back(c);
            index.found.push_back(t);
        }
    }
    return index;
}

template <class T>
const std::vector<T*>& Engine::ComponentsOfType() const {
    return IndexOf<T>().found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    const TypeIndexOf<T>& index = IndexOf<T>();
    if (includeInactive) return index.found;
    std::vector<T*> out;
    for (size_t i = 0; i < index.found.size(); ++i)
        if (index.components[i]->gameObject().activeInHierarchy()) out.push_back(index.found[i]);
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
