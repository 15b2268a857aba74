#pragma once

#include "engine/math/vector.hpp"

namespace engine {

// Unit quaternion. Euler angles are in degrees, applied Z first, then X, then Y (the order the
// authored rotations assume), and read back in [0, 360).
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Euler(float x, float y, float z);
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // The shortest-arc rotation that turns direction `from` into direction `to`.
    static Quat FromToRotation(Vec3 from, Vec3 to);
    // Rotation whose forward (+Z) axis looks along `forward`, with +Y as close to `up` as possible.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    Vec3 EulerAngles() const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    Vec3 operator*(Vec3 v) const;
    Quat operator*(const Quat& o) const;
    constexpr bool operator==(const Quat&) const = default;
};

float Dot(const Quat& a, const Quat& b);
// Angle in degrees between two orientations (0..180).
float Angle(const Quat& a, const Quat& b);
// Spherical interpolation that always turns the shorter way (never more than 180 degrees).
Quat Slerp(Quat a, Quat b, float t);
// As Slerp, but t is not clamped to 0..1 (easings that overshoot).
Quat SlerpUnclamped(Quat a, Quat b, float t);
bool Near(const Quat& a, const Quat& b, float degrees = 0.01f);

}  // namespace engine
