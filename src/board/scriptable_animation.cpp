/*
 * Holds what the concrete animations share: drawing a run's duration and queuing the calls that
 * close it. An Animate override draws first, builds its tweens, then calls AppendEnd last so the
 * callback follows them.
 */
#include "board/scriptable_animation.hpp"

#include "board/animate_grid_cell.hpp"
#include "board/animation_variance.hpp"
#include "core/game_event.hpp"
#include "engine/engine.hpp"
#include "engine/tween/tween_handle.hpp"

namespace tandem {

float ScriptableAnimation::DrawDuration(AnimateGridCell& cellObject) const {
    // Without a variance asset the animation uses the default range.
    static const AnimationVariance kDefaultVariance;
    const AnimationVariance& variance = animationVariance ? *animationVariance : kDefaultVariance;
    return cellObject.engine().random().Range(variance.animationMinTime, variance.animationMaxTime);
}

void ScriptableAnimation::AppendEnd(engine::SequenceHandle& sequence, AnimateGridCell& cellObject,
                                    bool returnToPool) const {
    // The callback runs later, when the cell may already be destroyed; the reference then reads
    // null and nothing is raised, not even the animation's own event.
    engine::Ref<AnimateGridCell> cell(cellObject);
    // Direction and end event are captured now, so changing the asset mid-run doesn't affect this
    // run.
    const bool leaving = reverseAnimation;
    const engine::Ref<GameEvent> ended = onAnimationEnd;
    sequence.AppendCallback([cell, leaving, ended, returnToPool] {
        AnimateGridCell* c = cell.get();
        if (!c) return;
        if (!leaving) c->ArrivedAtRest();
        bool special = leaving ? c->specialEventOut : c->specialEventIn;
        GameEvent* specialEvent =
            (leaving ? c->onAnimationEndSpecialOut : c->onAnimationEndSpecialIn).get();
        if (special && specialEvent) specialEvent->Raise();
        (leaving ? c->onAnimationOutEnd : c->onAnimationInEnd).Invoke();
        // An animation without an end event of its own simply skips raising it.
        RaiseIfSet(ended);
        // Checked again because the events and responses above may have destroyed the cell.
        if (returnToPool && cell) cell->ReturnToPool();
    });
}

}  // namespace tandem
