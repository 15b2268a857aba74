#pragma once

#include <cstddef>
#include <vector>

#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace engine {

class Engine;
class SceneObject;
class Transform;
class Collider;

// A behaviour attached to a scene object. The engine calls:
//   Awake      once, when the object is first active (at once if it is active when added);
//   OnEnable   each time the component becomes enabled while its object is active;
//   Start      once, before its first Update;
//   Update, LateUpdate   every frame while enabled and active;
//   OnDisable  each time it stops being enabled-and-active (also before destruction);
//   OnDestroy  once, when it or its object is destroyed (only if it was awoken).
class Component : public Trackable {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a frame routine owned by this component: it runs at once up to its first wait. It
    // is stopped when the object is deactivated or destroyed. Refused (warning, 0) while the
    // object is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Physics trigger notifications (see engine/physics).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults mark the component as having no per-frame work, so the frame stops calling.
    virtual void Update() { ownUpdate_ = false; }
    virtual void LateUpdate() { ownLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Engine;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not yet
    bool pendingDestroy_ = false;
    size_t registryIndex_ = 0;
    // Places in the engine's frame lists (kNoSlot: not a member).
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    size_t startSlot_ = kNoSlot;
    size_t updateSlot_ = kNoSlot;
    size_t lateUpdateSlot_ = kNoSlot;
    bool ownUpdate_ = true;  // false once the default Update ran: nothing to do each frame
    bool ownLateUpdate_ = true;
};

}  // namespace engine
