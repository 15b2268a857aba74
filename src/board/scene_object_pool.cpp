/*
 * Keeps inactive clones of one template in a first-in, first-out queue. Get() takes from the front
 * and makes a clone only when none waits; ReturnToPool() puts one at the back. A clone in use is
 * not in the queue.
 */
#include "board/scene_object_pool.hpp"

#include <string>

#include "board/i_object_pooled.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace tandem {

// Returns null when the queue is empty and AddObjects() could not supply a clone.
engine::SceneObject* SceneObjectPool::Get() {
    // Skip clones someone else destroyed while they waited.
    while (!objects.empty() && !objects.front()) objects.pop_front();
    if (objects.empty()) AddObjects(1);
    if (objects.empty()) return nullptr;
    engine::SceneObject* clone = objects.front().get();
    objects.pop_front();
    clone->SetActive(true);
    return clone;
}

void SceneObjectPool::ReturnToPool(engine::SceneObject& objectToReturn) {
    // A second return of the same clone is ignored; queued twice, it could be handed to two users
    // at once.
    if (Queued(objectToReturn)) return;
    objects.emplace_back(objectToReturn);
    objectToReturn.SetActive(false);
}

void SceneObjectPool::AddObjects(int count) {
    if (!template_ || !template_->HasFactory()) {
        engine::Log::Error(gameObject().name + ": no template to clone");
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& clone = engine().Instantiate(*template_);
        // Counted before the component check, so a refused clone counts too.
        ++clonesCreated_;
        clone.transform().SetPosition(startingPosition);
        clone.transform().SetRotation(engine::Quat::Identity());
        auto* pooled = clone.GetComponent<IObjectPooled>();
        if (!pooled) {
            // Such a clone could never find its way back; refuse it rather than leak it.
            engine::Log::Error(gameObject().name + ": the template " + template_->name() +
                               " has no pooled-object component and cannot be pooled");
            clone.Destroy();
            // Further clones of the same template would be refused as well, so the batch ends
            // here.
            return;
        }
        pooled->SetPool(engine::Ref<SceneObjectPool>(this));
        clone.SetActive(false);
        objects.emplace_back(clone);
        clone.transform().SetParent(&transform());
    }
}

// Passing the current template keeps the queue. Null empties it, after which Get() logs an error
// and returns null.
void SceneObjectPool::ChangePoolObjects(const engine::Template* newObject) {
    if (CheckPoolObject(newObject)) return;
    for (auto& clone : objects)
        if (clone) clone->Destroy();
    objects.clear();
    template_ = newObject;
}

bool SceneObjectPool::CheckPoolObject(const engine::Template* objectToCheck) const {
    return template_ == objectToCheck;
}

// Affects only clones made later; those already queued are not moved.
void SceneObjectPool::SetStartingPosition(engine::Vec3 newStartingPosition) {
    startingPosition = newStartingPosition;
}

// Linear in the queue's length. Entries whose object was destroyed read as null and never match.
bool SceneObjectPool::Queued(const engine::SceneObject& object) const {
    for (const auto& queued : objects)
        if (queued.get() == &object) return true;
    return false;
}

}  // namespace tandem
