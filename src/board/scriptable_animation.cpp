#include "board/scriptable_animation.hpp"

#include "board/animate_grid_cell.hpp"
#include "board/animation_variance.hpp"
#include "core/game_event.hpp"
#include "engine/engine.hpp"
#include "engine/tween/tween_handle.hpp"

namespace tandem {

float ScriptableAnimation::DrawDuration(AnimateGridCell& cellObjct) const {
    // Without a variance asset the animation uses the default range.
    static const AnimationVariance kDefaultVariance;
    const AnimationVariance& variance = animationVariance ? *animationVariance : kDefaultVariance;
    return cellObjct.engine().random().Range(variance.animationMinTime, variance.animationMaxTime);
}

void ScriptableAnimation::AppendEnd(engine::SequenceHandle& sequence, AnimateGridCell& cellObjct,
                                    bool returnToPool) const {
    engine::Ref<AnimateGridCell> cell(cellObjct);
    const bool leaving = ReverseAnimation;
    const engine::Ref<GameEvent> onAnimationEnd = OnAnimationEnd;
    sequence.AppendCallback([cell, leaving, onAnimationEnd, returnToPool] {
        AnimateGridCell* c = cell.get();
        if (!c) return;
        bool special = leaving ? c->specialEventOut : c->specialEventIn;
        GameEvent* specialEvent =
            (leaving ? c->OnAnimationEndSpecialOUT : c->OnAnimationEndSpecialIN).get();
        if (special && specialEvent) specialEvent->Raise();
        (leaving ? c->OnAnimattionOutEnd : c->OnAnimattionInEnd).Invoke();
        // An animation without an end event of its own simply skips raising it.
        RaiseIfSet(onAnimationEnd);
        if (returnToPool && cell) cell->ReturnToPool();
    });
}

}  // namespace tandem
