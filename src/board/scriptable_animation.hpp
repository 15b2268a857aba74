#pragma once

#include "engine/asset.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"

namespace engine {
class SequenceHandle;
}

namespace tandem {

class AnimateGridCell;
class GameEvent;
class S_AnimationVariance;

// How a cell object comes in or leaves: a tween sequence on its transform. Each run draws its
// own duration from `animationVariance` (the default range 0.2 to 0.4 s when none is set).
class ScriptableAnimation : public engine::Asset {
  public:
    engine::Ref<S_AnimationVariance> animationVariance;

    // Starts the animation of `cellObjct` towards or away from its resting state and returns at
    // once; the sequence plays from the next frame. At its end, in that frame: the object's
    // special event (if its flag and the event are set), its end response, this animation's
    // OnAnimationEnd (skipped when unset) and, if `returnToPool`, its ReturnToPool().
    virtual void Animate(AnimateGridCell& cellObjct, engine::Vec3 originalPosition,
                         engine::Quat originalRotation, engine::Vec3 originalScale,
                         bool returnToPool) = 0;

  protected:
    // A duration from the variance's range.
    float DrawDuration(AnimateGridCell& cellObjct) const;
    // Appends the end-of-animation calls to `sequence`. `leaving` picks the object's OUT event
    // and response instead of the IN ones.
    static void AppendEnd(engine::SequenceHandle& sequence, AnimateGridCell& cellObjct,
                          bool leaving, const engine::Ref<GameEvent>& onAnimationEnd,
                          bool returnToPool);
};

}  // namespace tandem
