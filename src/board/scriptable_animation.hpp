#pragma once

#include "engine/asset.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"

namespace engine {
class SequenceHandle;
}

namespace tandem {

class AnimateGridCell;
class GameEvent;
class AnimationVariance;

// How a cell object comes in or leaves: a tween sequence on its transform. Each run draws its
// own duration from `animationVariance` (the default range 0.2 to 0.4 s when none is set).
class ScriptableAnimation : public engine::Asset {
  public:
    engine::Ref<AnimationVariance> animationVariance;
    // false: the object comes in (ends at rest); true: it leaves.
    bool reverseAnimation = false;
    engine::Ease easing;
    // Raised at the end of every run, when set.
    engine::Ref<GameEvent> onAnimationEnd;

    // Starts the animation of `cellObject` towards or away from its resting state and returns at
    // once; the sequence plays from the next frame. At its end, in that frame: the object's
    // special event (if its flag and the event are set), its end response, this animation's
    // OnAnimationEnd (skipped when unset) and, if `returnToPool`, its ReturnToPool().
    virtual void Animate(AnimateGridCell& cellObject, engine::Vec3 originalPosition,
                         engine::Quat originalRotation, engine::Vec3 originalScale,
                         bool returnToPool) = 0;

  protected:
    explicit ScriptableAnimation(engine::Ease defaultEasing) : easing(defaultEasing) {}

    // A duration from the variance's range.
    float DrawDuration(AnimateGridCell& cellObject) const;
    // Appends the end-of-animation calls to `sequence`: a leaving run (ReverseAnimation) uses
    // the object's OUT event and response instead of the IN ones.
    void AppendEnd(engine::SequenceHandle& sequence, AnimateGridCell& cellObject,
                   bool returnToPool) const;
};

}  // namespace tandem
