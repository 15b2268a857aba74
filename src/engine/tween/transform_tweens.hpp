#pragma once

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {

class Transform;

// Tweens of a transform, run by its engine's TweenManager and bound to its scene object: once
// the object is destroyed they stop without touching it. "To" tweens read their start value
// when they start playing. Rotations turn the shortest way; Euler angles are in degrees.

TweenHandle TweenPosition(Transform& transform, Vec3 to, float duration);
TweenHandle TweenPositionX(Transform& transform, float to, float duration);
TweenHandle TweenPositionY(Transform& transform, float to, float duration);
TweenHandle TweenPositionZ(Transform& transform, float to, float duration);
TweenHandle TweenLocalPosition(Transform& transform, Vec3 to, float duration);
TweenHandle TweenLocalPositionX(Transform& transform, float to, float duration);
TweenHandle TweenLocalPositionY(Transform& transform, float to, float duration);
TweenHandle TweenLocalPositionZ(Transform& transform, float to, float duration);
TweenHandle TweenLocalScale(Transform& transform, Vec3 to, float duration);
// Every axis to the same value.
TweenHandle TweenLocalScale(Transform& transform, float to, float duration);
TweenHandle TweenRotation(Transform& transform, Quat to, float duration);
TweenHandle TweenRotation(Transform& transform, Vec3 toEuler, float duration);
TweenHandle TweenLocalRotation(Transform& transform, Quat to, float duration);
TweenHandle TweenLocalRotation(Transform& transform, Vec3 toEuler, float duration);

// Punches of the local position, local scale and local rotation (degrees about the local
// axes); they swing around the start value and come back to it exactly.
TweenHandle PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1, bool snapping = false);
TweenHandle PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                       float elasticity = 1, bool snapping = false);
TweenHandle PunchRotation(Transform& transform, Vec3 punchDegrees, float duration, int vibrato = 10,
                          float elasticity = 1, bool snapping = false);

// Shakes of the local position, local scale and local rotation within `strength` per axis (a
// float strength is the same on every axis); they end on the start value exactly.
TweenHandle ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakePosition(Transform& transform, float duration, float strength = 1,
                          int vibrato = 10, float randomness = 90, bool snapping = false,
                          bool fadeOut = true);
TweenHandle ShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                       float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakeRotation(Transform& transform, float duration, Vec3 strengthDegrees,
                          int vibrato = 10, float randomness = 90, bool snapping = false,
                          bool fadeOut = true);

}  // namespace engine
