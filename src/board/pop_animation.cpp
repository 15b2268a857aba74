/*
 * Brings a cell in from below its resting position, or sends it back down, while its scale
 * changes. One drawn duration serves both tweens, so growth and movement end together, and
 * AppendEnd then queues the closing events behind them.
 */
#include "board/pop_animation.hpp"

#include "board/animate_grid_cell.hpp"
#include "engine/engine.hpp"
#include "engine/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tandem {

void PopAnimation::Animate(AnimateGridCell& cellObject, engine::Vec3 originalPosition,
                           engine::Quat /*originalRotation*/, engine::Vec3 originalScale,
                           bool returnToPool) {
    float duration = DrawDuration(cellObject);
    engine::Transform& t = cellObject.transform();
    // One unit below the resting position.
    engine::Vec3 away = originalPosition - engine::Vec3::Up();
    float scaleTo = originalScale.x;
    engine::Vec3 to = originalPosition;
    // A leaving run only changes the targets: a cell resting at height 3 ends at height 2 with
    // scale 0.
    if (reverseAnimation) {
        scaleTo = 0;
        to = away;
    } else {
        // The start pose is set here because the tweens are given only their end values.
        t.SetPosition(away);
        t.localScale = engine::Vec3::Zero();
    }
    auto sequence = cellObject.engine().Get<engine::TweenManager>().CreateSequence();
    sequence.SetTarget(cellObject.gameObject());
    // The scale keeps the default easing; only the movement uses the authored one.
    sequence.Append(engine::TweenLocalScale(t, scaleTo, duration));
    sequence.Join(engine::TweenPosition(t, to, duration).SetEase(easing));
    AppendEnd(sequence, cellObject, returnToPool);
}

}  // namespace tandem
