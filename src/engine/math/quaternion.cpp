/*
 * Implements rotations as unit quaternions and converts them to and from axis-angle, Euler angles
 * and direction vectors. AngleAxis is the base for Euler, while LookRotation builds three
 * perpendicular axes and reads the quaternion out of them. Inverse is a plain conjugate, so
 * rotating, composing and measuring angles all depend on inputs of unit length; the constructions
 * that could drift from it end in Normalized.
 */
#include "engine/math/quaternion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (d < 0) d += 360.0f;
    // Rounding noise just below a full turn reads as 0, and a tiny negative angle cannot come back
    // as 360.
    if (d >= 359.9999f) d = 0;
    return d;
}

Quat FromMatrix(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                float m21, float m22) {
    // Divides by the largest usable component to stay accurate; s is four times that component.
    // The identity has trace 3, so s = 4 and w = 1. Half a turn about X has trace -1 and m00 = 1,
    // so the second branch gives s = 4 and x = 1.
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // A quaternion stores the half angle: 90 degrees about up gives y = w = 0.7071.
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(float ex, float ey, float ez) {
    return AngleAxis(ey, Vec3::Up()) * AngleAxis(ex, Vec3::Right()) *
           AngleAxis(ez, Vec3::Forward());
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.Normalized();
    Vec3 b = to.Normalized();
    float d = Dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a circle about an axis perpendicular to `from`, the up axis
        // where it can be, so that turning a level direction around keeps up pointing up.
        Vec3 axis = Vec3::Up() - a * Dot(Vec3::Up(), a);
        // When `from` is itself vertical, nothing of up is left after the projection, so forward
        // supplies the perpendicular axis.
        if (axis.Length() < 1e-4f) axis = Vec3::Forward() - a * Dot(Vec3::Forward(), a);
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = Cross(a, b);
    // The cross product and 1 + dot are in the ratio of the half angle's sine and cosine, so
    // normalising replaces any trigonometry. From +X to +Y this is (0, 0, 1, 1), which becomes 90
    // degrees about Z.
    return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.Length() < 1e-6f) return Identity();
    Vec3 r = Cross(up, f).Normalized();
    // With `forward` parallel to `up` no right axis exists, so the shortest turn from +Z is used
    // and `up` has no say.
    if (r.Length() < 1e-6f) return FromToRotation(Vec3::Forward(), f);
    Vec3 u = Cross(f, r);
    // The right, up and forward axes form the columns of the rotation matrix.
    return FromMatrix(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

Vec3 Quat::EulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m02 = 2 * (x * z + w * y);
    float m12 = 2 * (y * z - w * x);
    float m22 = 1 - 2 * (x * x + y * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m00 = 1 - 2 * (y * y + z * z);
    float m20 = 2 * (x * z - w * y);
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    // Within about 0.26 degrees of X = 90 or -90, the Y and Z turns share one axis and the entries
    // used here shrink towards zero. The other branch sets Z to 0 and gives the whole turn to Y.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-9f) return Identity();
    return {x / l, y / l, z / l, w / l};
}

// Computes v + 2w(u x v) + 2u x (u x v), which equals q * v * conjugate(q) for a unit quaternion.
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

float Dot(const Quat& a, const Quat& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Angle(const Quat& a, const Quat& b) {
    // From the relative rotation's half-angle sine and cosine: acos of the dot product loses
    // nearly all precision for small angles (a few hundredths of a degree in floats).
    Quat d = a.Inverse() * b;
    float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // q and -q are the same orientation; the absolute value of w makes them agree and keeps the
    // result within 180.
    return 2.0f * std::atan2(s, std::fabs(d.w)) * kRad2Deg;
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    // Negating b keeps its orientation but selects the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Here the orientations are less than about 3.7 degrees apart and sin(theta) nears zero as a
    // divisor, so a normalised straight blend takes over.
    if (d > 0.9995f) {
        Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return q.Normalized();
    }
    float theta = std::acos(std::min(d, 1.0f));
    float s = std::sin(theta);
    // The weights run from (1, 0) at t = 0 to (0, 1) at t = 1; outside that range one of them goes
    // negative, which continues the arc.
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quat Slerp(Quat a, Quat b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

bool Near(const Quat& a, const Quat& b, float degrees) {
    return Angle(a, b) <= degrees;
}

}  // namespace engine
