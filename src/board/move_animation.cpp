#include "board/move_animation.hpp"

#include "board/animate_grid_cell.hpp"
#include "engine/engine.hpp"
#include "engine/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tandem {

void MoveAnimation::Animate(AnimateGridCell& cellObjct, engine::Vec3 originalPosition,
                            engine::Quat /*originalRotation*/, engine::Vec3 /*originalScale*/,
                            bool returnToPool) {
    float duration = DrawDuration(cellObjct);
    engine::Transform& t = cellObjct.transform();
    engine::Vec3 away = originalPosition + MovementDirection;
    engine::Vec3 to = originalPosition;
    if (ReverseAnimation) {
        to = away;
    } else {
        t.SetPosition(away);
    }
    auto sequence = cellObjct.engine().Get<engine::TweenManager>().CreateSequence();
    sequence.SetTarget(cellObjct.gameObject());
    sequence.Append(engine::TweenPosition(t, to, duration).SetEase(easing));
    AppendEnd(sequence, cellObjct, returnToPool);
}

}  // namespace tandem
