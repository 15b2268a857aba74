#include "engine/tween/transform_tweens.hpp"

#include "engine/engine.hpp"
#include "engine/transform.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {
namespace {

TweenManager& TweensOf(Transform& transform) {
    return transform.gameObject().engine().Get<TweenManager>();
}

TweenHandle Bound(Transform& transform, TweenHandle tween) {
    return tween.SetTarget(transform.gameObject());
}

// One axis (0 x, 1 y, 2 z) of a vector.
float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

TweenHandle PositionAxis(Transform& transform, int axis, float to, float duration) {
    Transform* t = &transform;
    return Bound(transform, TweensOf(transform).To<float>(
                                [t, axis] {
                                    Vec3 p = t->position();
                                    return Axis(p, axis);
                                },
                                [t, axis](float value) {
                                    Vec3 p = t->position();
                                    Axis(p, axis) = value;
                                    t->SetPosition(p);
                                },
                                to, duration));
}

TweenHandle LocalPositionAxis(Transform& transform, int axis, float to, float duration) {
    Transform* t = &transform;
    return Bound(transform,
                 TweensOf(transform).To<float>(
                     [t, axis] { return Axis(t->localPosition, axis); },
                     [t, axis](float v) { Axis(t->localPosition, axis) = v; }, to, duration));
}

}  // namespace

TweenHandle TweenPosition(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return Bound(transform,
                 TweensOf(transform).To<Vec3>([t] { return t->position(); },
                                              [t](Vec3 p) { t->SetPosition(p); }, to, duration));
}

TweenHandle TweenPositionX(Transform& transform, float to, float duration) {
    return PositionAxis(transform, 0, to, duration);
}
TweenHandle TweenPositionY(Transform& transform, float to, float duration) {
    return PositionAxis(transform, 1, to, duration);
}
TweenHandle TweenPositionZ(Transform& transform, float to, float duration) {
    return PositionAxis(transform, 2, to, duration);
}

TweenHandle TweenLocalPosition(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return Bound(transform,
                 TweensOf(transform).To<Vec3>([t] { return t->localPosition; },
                                              [t](Vec3 p) { t->localPosition = p; }, to, duration));
}

TweenHandle TweenLocalPositionX(Transform& transform, float to, float duration) {
    return LocalPositionAxis(transform, 0, to, duration);
}
TweenHandle TweenLocalPositionY(Transform& transform, float to, float duration) {
    return LocalPositionAxis(transform, 1, to, duration);
}
TweenHandle TweenLocalPositionZ(Transform& transform, float to, float duration) {
    return LocalPositionAxis(transform, 2, to, duration);
}

TweenHandle TweenLocalScale(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return Bound(transform,
                 TweensOf(transform).To<Vec3>([t] { return t->localScale; },
                                              [t](Vec3 s) { t->localScale = s; }, to, duration));
}

TweenHandle TweenLocalScale(Transform& transform, float to, float duration) {
    return TweenLocalScale(transform, Vec3{to, to, to}, duration);
}

TweenHandle TweenRotation(Transform& transform, Quat to, float duration) {
    Transform* t = &transform;
    return Bound(transform,
                 TweensOf(transform).To<Quat>([t] { return t->rotation(); },
                                              [t](Quat q) { t->SetRotation(q); }, to, duration));
}

TweenHandle TweenRotation(Transform& transform, Vec3 toEuler, float duration) {
    return TweenRotation(transform, Quat::Euler(toEuler), duration);
}

TweenHandle TweenLocalRotation(Transform& transform, Quat to, float duration) {
    Transform* t = &transform;
    return Bound(transform,
                 TweensOf(transform).To<Quat>([t] { return t->localRotation; },
                                              [t](Quat q) { t->localRotation = q; }, to, duration));
}

TweenHandle TweenLocalRotation(Transform& transform, Vec3 toEuler, float duration) {
    return TweenLocalRotation(transform, Quat::Euler(toEuler), duration);
}

TweenHandle PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato,
                          float elasticity, bool snapping) {
    Transform* t = &transform;
    return Bound(transform, TweensOf(transform).Punch([t] { return t->localPosition; },
                                                      [t](Vec3 p) { t->localPosition = p; }, punch,
                                                      duration, vibrato, elasticity, snapping));
}

TweenHandle PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato,
                       float elasticity, bool snapping) {
    Transform* t = &transform;
    return Bound(transform, TweensOf(transform).Punch([t] { return t->localScale; },
                                                      [t](Vec3 s) { t->localScale = s; }, punch,
                                                      duration, vibrato, elasticity, snapping));
}

TweenHandle PunchRotation(Transform& transform, Vec3 punchDegrees, float duration, int vibrato,
                          float elasticity, bool snapping) {
    Transform* t = &transform;
    return Bound(transform, TweensOf(transform).PunchRotation([t] { return t->localRotation; },
                                                              [t](Quat q) { t->localRotation = q; },
                                                              punchDegrees, duration, vibrato,
                                                              elasticity, snapping));
}

TweenHandle ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato,
                          float randomness, bool snapping, bool fadeOut) {
    Transform* t = &transform;
    return Bound(transform,
                 TweensOf(transform).Shake([t] { return t->localPosition; },
                                           [t](Vec3 p) { t->localPosition = p; }, duration,
                                           strength, vibrato, randomness, snapping, fadeOut));
}

TweenHandle ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                          float randomness, bool snapping, bool fadeOut) {
    return ShakePosition(transform, duration, Vec3{strength, strength, strength}, vibrato,
                         randomness, snapping, fadeOut);
}

TweenHandle ShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut) {
    Transform* t = &transform;
    return Bound(transform, TweensOf(transform).Shake(
                                [t] { return t->localScale; }, [t](Vec3 s) { t->localScale = s; },
                                duration, strength, vibrato, randomness, snapping, fadeOut));
}

TweenHandle ShakeRotation(Transform& transform, float duration, Vec3 strengthDegrees, int vibrato,
                          float randomness, bool snapping, bool fadeOut) {
    Transform* t = &transform;
    return Bound(transform, TweensOf(transform).ShakeRotation([t] { return t->localRotation; },
                                                              [t](Quat q) { t->localRotation = q; },
                                                              duration, strengthDegrees, vibrato,
                                                              randomness, snapping, fadeOut));
}

}  // namespace engine
