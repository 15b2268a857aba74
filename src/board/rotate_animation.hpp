#pragma once

#include "board/scriptable_animation.hpp"
#include "engine/tween/ease.hpp"

namespace tandem {

// Spins the object into place from random angles while it grows (or the reverse).
class RotateAnimation : public ScriptableAnimation {
  public:
    RotateAnimation() : ScriptableAnimation(engine::Ease::InQuad) {}
    float minRotation = 8;
    float maxRotation = 19;

    void Animate(AnimateGridCell& cellObject, engine::Vec3 originalPosition,
                 engine::Quat originalRotation, engine::Vec3 originalScale,
                 bool returnToPool) override;
};

}  // namespace tandem
