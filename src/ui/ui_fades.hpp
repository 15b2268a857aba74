#pragma once

#include "engine/canvas/canvas_group.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace tandem {

// A tween of a canvas group's opacity from its value when the tween starts to `alpha`, bound to
// the group's object (killing that object's tweens stops it; it stops silently once the object
// is gone). Default easing, as any tween.
engine::TweenHandle FadeGroup(engine::CanvasGroup& group, float alpha, float duration);

// Fades `group` fully in (`shown`) or out, replacing the fade kept in `fade`: the group takes
// presses and blocks the pointer at once when shown, and stops doing so at once when hidden.
// Nothing happens without a group.
void FadeGroupShown(engine::TweenHandle& fade, engine::CanvasGroup* group, bool shown,
                    float duration);

}  // namespace tandem
