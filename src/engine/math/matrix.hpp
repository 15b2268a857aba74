#pragma once

#include <array>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"

namespace engine {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vec4(Vec3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vec3 xyz() const { return {x, y, z}; }
    constexpr bool operator==(const Vec4&) const = default;
};

// 4 x 4 matrix of floats, stored column by column (m[column * 4 + row]) so that data() can be
// handed to OpenGL as it is. Points are column vectors: A * B applies B first.
//
// Scene space has +X right, +Y up and +Z forward. View matrices map it to the OpenGL view space,
// where the camera looks down -Z; projections are OpenGL's (depth -1 at near, +1 at far).
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    static Mat4 Zero();
    static Mat4 Translate(Vec3 t);
    static Mat4 Rotate(Quat q);
    static Mat4 Scale(Vec3 s);
    // Translate(t) * Rotate(r) * Scale(s): the local-to-parent matrix of a transform.
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    // Vertical field of view in degrees; width / height aspect.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                             float farPlane);
    // The view matrix of a camera at `position` turned by `rotation` (its scale plays no part).
    static Mat4 CameraView(Vec3 position, Quat rotation);
    // The view matrix of an eye at `eye` looking at `target`, with +Y of the view as close to
    // `up` as possible. Equal to the view of a camera placed at `eye` with rotation
    // Quat::LookRotation(target - eye, up).
    static Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up = Vec3::Up());

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    const float* data() const { return m.data(); }

    Vec4 Row(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    Vec4 Column(int column) const {
        return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
    }

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    Mat4 Transposed() const;
    float Determinant() const;
    // The inverse; a singular matrix gives the zero matrix.
    Mat4 Inverse() const;

    // A point (w = 1), divided by the resulting w (projections).
    Vec3 MultiplyPoint(Vec3 p) const;
    // A point through the upper 3 x 4 part only (affine matrices; no division).
    Vec3 MultiplyPoint3x4(Vec3 p) const;
    // A direction (w = 0): rotation and scale, no translation.
    Vec3 MultiplyVector(Vec3 v) const;

    bool operator==(const Mat4&) const = default;
};

bool Near(const Mat4& a, const Mat4& b, float eps = 1e-4f);

}  // namespace engine
