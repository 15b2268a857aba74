/*
 * Builds a one-tween sequence per call that moves a cell object between its resting position and
 * an offset point, then hands it to AppendEnd for the closing steps.
 */
#include "board/move_animation.hpp"

#include "board/animate_grid_cell.hpp"
#include "engine/engine.hpp"
#include "engine/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tandem {

void MoveAnimation::Animate(AnimateGridCell& cellObject, engine::Vec3 originalPosition,
                            engine::Quat /*originalRotation*/, engine::Vec3 /*originalScale*/,
                            bool returnToPool) {
    float duration = DrawDuration(cellObject);
    engine::Transform& t = cellObject.transform();
    engine::Vec3 away = originalPosition + movementDirection;
    engine::Vec3 to = originalPosition;
    // With rest (2,0,0) and offset (0,5,0), the slide in jumps to (2,5,0) and ends at rest;
    // reversed, it skips the jump and heads for (2,5,0).
    if (reverseAnimation) {
        to = away;
    } else {
        t.SetPosition(away);
    }
    auto sequence = cellObject.engine().Get<engine::TweenManager>().CreateSequence();
    sequence.SetTarget(cellObject.gameObject());
    sequence.Append(engine::TweenPosition(t, to, duration).SetEase(easing));
    AppendEnd(sequence, cellObject, returnToPool);
}

}  // namespace tandem
