#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_manager.hpp"
#include "ui/ui_fades.hpp"

namespace tandem {

// Tweens the screens use, each bound to the object it moves, so killing the tweens of one
// screen's object leaves every other tween of the program alone.

// The group's opacity: FadeGroup, from ui/ui_fades.hpp.

// The source's volume to `volume`.
inline engine::TweenHandle FadeVolume(engine::AudioSource& source, float volume, float duration) {
    engine::Ref<engine::AudioSource> s(&source);
    return source.engine()
        .Get<engine::TweenManager>()
        .To<float>([s] { return s ? s->volume() : 0.0f; },
                   [s](float v) {
                       if (s) s->SetVolume(v);
                   },
                   volume, duration)
        .SetTarget(source.gameObject());
}

// The rectangle's anchored position to `to`.
inline engine::TweenHandle MoveAnchored(engine::RectTransform& rect, engine::Vec2 to,
                                        float duration) {
    engine::Ref<engine::RectTransform> r(&rect);
    return rect.engine()
        .Get<engine::TweenManager>()
        .To<engine::Vec2>([r] { return r ? r->anchoredPosition() : engine::Vec2{}; },
                          [r](engine::Vec2 p) {
                              if (r) r->SetAnchoredPosition(p);
                          },
                          to, duration)
        .SetTarget(rect.gameObject());
}

// One axis of the rectangle's anchored position (0: x, 1: y) to `to`.
inline engine::TweenHandle MoveAnchoredAxis(engine::RectTransform& rect, int axis, float to,
                                            float duration) {
    engine::Ref<engine::RectTransform> r(&rect);
    return rect.engine()
        .Get<engine::TweenManager>()
        .To<float>(
            [r, axis] {
                if (!r) return 0.0f;
                engine::Vec2 p = r->anchoredPosition();
                return axis == 0 ? p.x : p.y;
            },
            [r, axis](float v) {
                if (!r) return;
                engine::Vec2 p = r->anchoredPosition();
                (axis == 0 ? p.x : p.y) = v;
                r->SetAnchoredPosition(p);
            },
            to, duration)
        .SetTarget(rect.gameObject());
}

}  // namespace tandem
