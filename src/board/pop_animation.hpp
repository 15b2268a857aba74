#pragma once

#include "board/scriptable_animation.hpp"
#include "engine/tween/ease.hpp"

namespace tandem {

// Pops the object up from one unit below its resting position while it grows (or the reverse).
class PopAnimation : public ScriptableAnimation {
  public:
    PopAnimation() : ScriptableAnimation(engine::Ease::OutBack) {}

    void Animate(AnimateGridCell& cellObject, engine::Vec3 originalPosition,
                 engine::Quat originalRotation, engine::Vec3 originalScale,
                 bool returnToPool) override;
};

}  // namespace tandem
