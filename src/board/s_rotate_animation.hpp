#pragma once

#include "board/scriptable_animation.hpp"
#include "engine/tween/ease.hpp"

namespace tandem {

// Spins the object into place from random angles while it grows (or the reverse).
class S_RotateAnimation : public ScriptableAnimation {
  public:
    float minRotation = 8;
    float maxRotation = 19;
    bool ReverseAnimation = false;
    engine::Ease easing = engine::Ease::InQuad;
    engine::Ref<GameEvent> OnAnimationEnd;

    void Animate(AnimateGridCell& cellObjct, engine::Vec3 originalPosition,
                 engine::Quat originalRotation, engine::Vec3 originalScale,
                 bool returnToPool) override;
};

}  // namespace tandem
