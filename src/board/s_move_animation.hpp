#pragma once

#include "board/scriptable_animation.hpp"
#include "engine/tween/ease.hpp"

namespace tandem {

// Slides the object in from, or out to, its resting position plus an offset.
class S_MoveAnimation : public ScriptableAnimation {
  public:
    engine::Vec3 MovementDirection;
    // false: comes in (ends at rest); true: leaves (ends at the offset).
    bool ReverseAnimation = false;
    engine::Ease easing = engine::Ease::OutBack;
    engine::Ref<GameEvent> OnAnimationEnd;

    void Animate(AnimateGridCell& cellObjct, engine::Vec3 originalPosition,
                 engine::Quat originalRotation, engine::Vec3 originalScale,
                 bool returnToPool) override;
};

}  // namespace tandem
