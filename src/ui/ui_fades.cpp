/*
 * Fades canvas groups by tweening their opacity; FadeGroupShown switches the input flags first,
 * then starts a FadeGroup tween and keeps it in the caller's handle, so the next call can stop it.
 */
#include "ui/ui_fades.hpp"

#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tandem {

engine::TweenHandle FadeGroup(engine::CanvasGroup& group, float alpha, float duration) {
    engine::Ref<engine::CanvasGroup> g(&group);
    return group.engine()
        .Get<engine::TweenManager>()
        .To<float>([g] { return g ? g->alpha : 0.0f; },
                   [g](float a) {
                       if (g) g->alpha = a;
                   },
                   alpha, duration)
        .SetTarget(group.gameObject());
}

void FadeGroupShown(engine::TweenHandle& fade, engine::CanvasGroup* group, bool shown,
                    float duration) {
    if (!group) return;
    group->interactable = shown;
    group->blocksRaycasts = shown;
    // Stopped before the new fade starts, or two tweens would write the same opacity towards
    // different ends.
    fade.Kill();
    fade = FadeGroup(*group, shown ? 1.0f : 0.0f, duration);
}

}  // namespace tandem
