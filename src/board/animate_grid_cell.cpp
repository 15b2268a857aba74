/*
 * Takes a pooled cell object through placing, coming in, leaving and going back to its pool.
 * StartGridCell must run before Out or ReturnToPool, since both work from the resting state it
 * records. A missing animation is a normal case in either direction.
 */
#include "board/animate_grid_cell.hpp"

#include "board/animation_set.hpp"
#include "board/scene_object_pool.hpp"
#include "board/scriptable_animation.hpp"
#include "core/asset_holder.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "engine/transform.hpp"

namespace tandem {

void AnimateGridCell::StartGridCell(engine::Vec3 position) {
    engine::Transform& t = transform();
    t.SetPosition(position);
    originalPosition = t.position();
    originalRotation = t.rotation();
    originalScale = t.localScale;
    onPlaced.Invoke();
    In();
}

void AnimateGridCell::In() {
    ScriptableAnimation* animation = Chosen(true);
    if (!animation) return;  // no animation: the object simply stays at rest
    // Set before Animate, so an animation that ends inside the call can still clear it through
    // ArrivedAtRest.
    comingIn_ = true;
    animation->Animate(*this, originalPosition, originalRotation, originalScale, false);
}

void AnimateGridCell::Out() {
    ScriptableAnimation* animation = Chosen(false);
    if (!animation) {
        // Nothing would ever hand the object back; it leaves at once instead.
        ReturnToPool();
        return;
    }
    animation->Animate(*this, originalPosition, originalRotation, originalScale, true);
}

void AnimateGridCell::ReturnToPool() {
    comingIn_ = false;
    resetEvent.Invoke();
    engine::Transform& t = transform();
    // StartGridCell records rotation and scale as it finds them, so an object pooled at scale 0
    // would take 0 as its resting scale when next placed.
    t.SetPosition(originalPosition);
    t.SetRotation(originalRotation);
    t.localScale = originalScale;
    if (SceneObjectPool* owner = pool.get()) {
        owner->ReturnToPool(gameObject());
        return;
    }
    engine::Log::Error(gameObject().name + ": returned to its pool but belongs to none");
}

void AnimateGridCell::DebugName() const {
    engine::Log::Info(gameObject().name + " in.");
}

ScriptableAnimation* AnimateGridCell::Chosen(bool in) const {
    ScriptableAnimation* chosen = (in ? overrideIn : overrideOut).get();
    // An override replaces its own direction only: with just overrideIn set, leaving still uses
    // the set's out.
    if (chosen) return chosen;
    AssetHolder* holder = animationSet.get();
    if (!holder) return nullptr;
    auto* set = holder->As<AnimationSet>();
    if (!set) return nullptr;
    return (in ? set->in : set->out).get();
}

}  // namespace tandem
