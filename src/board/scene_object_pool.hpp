#pragma once

#include <deque>

#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/template.hpp"

namespace tandem {

// Reusable clones of one template, on a scene object named "pool_" + the template's name. Its
// inactive clones wait in a first-in first-out queue, as children of the pool's object. Clones
// are made on demand and destroyed only when the template changes.
class SceneObjectPool : public engine::Component {
  public:
    // The template this pool clones (the field is called `template`, a C++ keyword).
    engine::Ref<const engine::Template> template_;
    // The inactive clones, oldest first.
    std::deque<engine::Ref<engine::SceneObject>> objects;
    // Where new clones are created.
    engine::Vec3 startingPosition;

    // An active clone: the head of the queue, made first if the queue is empty. Null (with an
    // error in the log) when the template cannot be pooled: no template, or a template whose
    // clone carries no pooled-object component.
    engine::SceneObject* Get();
    // Takes a clone back (deactivated, at the end of the queue); one already queued is ignored.
    void ReturnToPool(engine::SceneObject& objectToReturn);
    // Makes `count` new inactive clones at startingPosition with no rotation.
    void AddObjects(int count);
    // Makes `newObject` the template, destroying the queued clones of the old one; clones handed
    // out stay as they are. Nothing happens when it already is the template.
    void ChangePoolObjects(const engine::Template* newObject);
    // True when `objectToCheck` is this pool's template: the same asset, not an equal one.
    bool CheckPoolObject(const engine::Template* objectToCheck) const;
    void SetStartingPosition(engine::Vec3 newStartingPosition);

    // Clones this pool has made since it was created (for benchmarks and tests).
    int clonesCreated() const { return clonesCreated_; }

  private:
    bool Queued(const engine::SceneObject& object) const;

    int clonesCreated_ = 0;
};

}  // namespace tandem
