#pragma once

#include "board/scriptable_animation.hpp"
#include "engine/tween/ease.hpp"

namespace tandem {

// Slides the object in from, or out to, its resting position plus an offset.
class MoveAnimation : public ScriptableAnimation {
  public:
    MoveAnimation() : ScriptableAnimation(engine::Ease::OutBack) {}
    // The offset it comes in from (or leaves to, reversed).
    engine::Vec3 movementDirection;

    void Animate(AnimateGridCell& cellObject, engine::Vec3 originalPosition,
                 engine::Quat originalRotation, engine::Vec3 originalScale,
                 bool returnToPool) override;
};

}  // namespace tandem
