/*
 * Builds the tweens that animate a transform's position, scale and rotation. A small struct of
 * static Get and Set functions stands for each property; helper templates turn it into two lambdas
 * and pass them to the TweenManager of the transform's engine. Every tween made here then goes
 * through Bound, because the lambdas hold a bare pointer to the transform and must not run once
 * its scene object is destroyed. The returned handle is still open to further settings by the
 * caller, such as delay, ease or loops.
 */
#include "engine/tween/transform_tweens.hpp"

#include "engine/engine.hpp"
#include "engine/transform.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {
namespace {

TweenManager& TweensOf(Transform& transform) {
    return transform.gameObject().engine().Get<TweenManager>();
}

// A tween has one target, so a caller that later sets another one on the handle replaces this
// binding, and the tween no longer stops with the transform's object.
TweenHandle Bound(Transform& transform, TweenHandle tween) {
    return tween.SetTarget(transform.gameObject());
}

// What a tween reads and writes on a transform.
struct WorldPosition {
    static Vec3 Get(const Transform& t) { return t.position(); }
    static void Set(Transform& t, Vec3 v) { t.SetPosition(v); }
};
struct LocalPosition {
    static Vec3 Get(const Transform& t) { return t.localPosition; }
    static void Set(Transform& t, Vec3 v) { t.localPosition = v; }
};
struct LocalScale {
    static Vec3 Get(const Transform& t) { return t.localScale; }
    static void Set(Transform& t, Vec3 v) { t.localScale = v; }
};
struct WorldRotation {
    static Quat Get(const Transform& t) { return t.rotation(); }
    static void Set(Transform& t, Quat q) { t.SetRotation(q); }
};
struct LocalRotation {
    static Quat Get(const Transform& t) { return t.localRotation; }
    static void Set(Transform& t, Quat q) { t.localRotation = q; }
};

// The lambda stores the address and not the value, so each call reads the property as it is then;
// this lets a tween pick up its start value late.
template <class P>
auto Getter(Transform& transform) {
    return [t = &transform] { return P::Get(*t); };
}
template <class P>
auto Setter(Transform& transform) {
    return [t = &transform](auto value) { P::Set(*t, value); };
}

// A "to" tween of one property.
template <class P, class T>
TweenHandle To(Transform& transform, T to, float duration) {
    return Bound(transform, TweensOf(transform).To<T>(Getter<P>(transform), Setter<P>(transform),
                                                      to, duration));
}

enum class Axis { X, Y, Z };
// Returns a reference into `v`, so the same helper reads and assigns a component; the vector has
// to outlive the use of the result.
float& Along(Vec3& v, Axis axis) {
    return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z;
}

// A "to" tween of one axis of a vector property; the other axes are left as they are.
template <class P>
TweenHandle ToAlong(Transform& transform, Axis axis, float to, float duration) {
    Transform* t = &transform;
    return Bound(transform, TweensOf(transform).To<float>(
                                [t, axis] {
                                    Vec3 v = P::Get(*t);
                                    return Along(v, axis);
                                },
                                [t, axis](float value) {
                                    // The vector is read afresh on every write, so tweens of
                                    // different axes can run together. From (1, 2, 3), an X tween
                                    // writing 5 gives (5, 2, 3), and a Y tween then writing 9
                                    // gives (5, 9, 3); a vector saved at the start would undo the
                                    // X change.
                                    Vec3 v = P::Get(*t);
                                    Along(v, axis) = value;
                                    P::Set(*t, v);
                                },
                                to, duration));
}

}  // namespace

TweenHandle TweenPosition(Transform& transform, Vec3 to, float duration) {
    return To<WorldPosition>(transform, to, duration);
}
TweenHandle TweenPositionX(Transform& transform, float to, float duration) {
    return ToAlong<WorldPosition>(transform, Axis::X, to, duration);
}
TweenHandle TweenPositionY(Transform& transform, float to, float duration) {
    return ToAlong<WorldPosition>(transform, Axis::Y, to, duration);
}
TweenHandle TweenPositionZ(Transform& transform, float to, float duration) {
    return ToAlong<WorldPosition>(transform, Axis::Z, to, duration);
}

TweenHandle TweenLocalPosition(Transform& transform, Vec3 to, float duration) {
    return To<LocalPosition>(transform, to, duration);
}
TweenHandle TweenLocalPositionX(Transform& transform, float to, float duration) {
    return ToAlong<LocalPosition>(transform, Axis::X, to, duration);
}
TweenHandle TweenLocalPositionY(Transform& transform, float to, float duration) {
    return ToAlong<LocalPosition>(transform, Axis::Y, to, duration);
}
TweenHandle TweenLocalPositionZ(Transform& transform, float to, float duration) {
    return ToAlong<LocalPosition>(transform, Axis::Z, to, duration);
}

TweenHandle TweenLocalScale(Transform& transform, Vec3 to, float duration) {
    return To<LocalScale>(transform, to, duration);
}
TweenHandle TweenLocalScale(Transform& transform, float to, float duration) {
    // Only the target is uniform: from (1, 2, 4) to 2, each axis moves from its own start value.
    return TweenLocalScale(transform, Vec3{to, to, to}, duration);
}

TweenHandle TweenRotation(Transform& transform, Quat to, float duration) {
    return To<WorldRotation>(transform, to, duration);
}
// The angles become one orientation before the tween is made, so the number of turns is lost: 360
// degrees about an axis is the same orientation as 0, and from 0 a target of 270 is reached by
// turning 90 the other way.
TweenHandle TweenRotation(Transform& transform, Vec3 toEuler, float duration) {
    return TweenRotation(transform, Quat::Euler(toEuler), duration);
}

TweenHandle TweenLocalRotation(Transform& transform, Quat to, float duration) {
    return To<LocalRotation>(transform, to, duration);
}
TweenHandle TweenLocalRotation(Transform& transform, Vec3 toEuler, float duration) {
    return TweenLocalRotation(transform, Quat::Euler(toEuler), duration);
}

TweenHandle PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato,
                          float elasticity, bool snapping) {
    return Bound(transform, TweensOf(transform).Punch(Getter<LocalPosition>(transform),
                                                      Setter<LocalPosition>(transform), punch,
                                                      duration, vibrato, elasticity, snapping));
}

TweenHandle PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato,
                       float elasticity, bool snapping) {
    return Bound(transform, TweensOf(transform).Punch(Getter<LocalScale>(transform),
                                                      Setter<LocalScale>(transform), punch,
                                                      duration, vibrato, elasticity, snapping));
}

// Goes to a manager call of its own because the property is a Quat while the punch is a Vec3 of
// degrees.
TweenHandle PunchRotation(Transform& transform, Vec3 punchDegrees, float duration, int vibrato,
                          float elasticity, bool snapping) {
    return Bound(transform, TweensOf(transform).PunchRotation(
                                Getter<LocalRotation>(transform), Setter<LocalRotation>(transform),
                                punchDegrees, duration, vibrato, elasticity, snapping));
}

// `duration` comes before `strength` here, while the punch functions take the vector first.
TweenHandle ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato,
                          float randomness, bool snapping, bool fadeOut) {
    return Bound(transform, TweensOf(transform).Shake(
                                Getter<LocalPosition>(transform), Setter<LocalPosition>(transform),
                                duration, strength, vibrato, randomness, snapping, fadeOut));
}

// The overload that a call without a strength picks, since only the float version has a default
// for it; 0.5 becomes (0.5, 0.5, 0.5).
TweenHandle ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                          float randomness, bool snapping, bool fadeOut) {
    return ShakePosition(transform, duration, Vec3{strength, strength, strength}, vibrato,
                         randomness, snapping, fadeOut);
}

TweenHandle ShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut) {
    return Bound(transform, TweensOf(transform).Shake(
                                Getter<LocalScale>(transform), Setter<LocalScale>(transform),
                                duration, strength, vibrato, randomness, snapping, fadeOut));
}

// The strength is in degrees per axis but the values set are quaternions, hence the separate
// manager call.
TweenHandle ShakeRotation(Transform& transform, float duration, Vec3 strengthDegrees, int vibrato,
                          float randomness, bool snapping, bool fadeOut) {
    return Bound(transform, TweensOf(transform).ShakeRotation(
                                Getter<LocalRotation>(transform), Setter<LocalRotation>(transform),
                                duration, strengthDegrees, vibrato, randomness, snapping, fadeOut));
}

}  // namespace engine
