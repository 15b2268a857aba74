/*
 * Builds and applies the transforms that carry points from local space through the view to OpenGL
 * clip space. The builders start from the identity that a default Mat4 holds and overwrite only
 * the cells that differ. CameraView and LookAt are composed from the simpler builders, while
 * Determinant and Inverse share one cofactor routine. The Multiply functions differ only in the w
 * they feed in and in what they do with the w that comes out.
 */
#include "engine/math/matrix.hpp"

#include <cmath>
#include <numbers>

namespace engine {

Mat4 Mat4::Zero() {
    Mat4 z;
    z.m.fill(0);
    return z;
}

Mat4 Mat4::Translate(Vec3 t) {
    Mat4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// Expects a unit quaternion; another length would add scale or skew to the result.
Mat4 Mat4::Rotate(Quat q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat4 r;
    r(0, 0) = 1 - 2 * (y * y + z * z);
    r(0, 1) = 2 * (x * y - w * z);
    r(0, 2) = 2 * (x * z + w * y);
    r(1, 0) = 2 * (x * y + w * z);
    r(1, 1) = 1 - 2 * (x * x + z * z);
    r(1, 2) = 2 * (y * z - w * x);
    r(2, 0) = 2 * (x * z - w * y);
    r(2, 1) = 2 * (y * z + w * x);
    r(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

// Scaling the columns of the rotation equals multiplying by Scale on the right, without two full
// matrix products. The translation is written last and stays unscaled.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    Mat4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= s.x;
        r(row, 1) *= s.y;
        r(row, 2) *= s.z;
    }
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 rather than 180 converts to radians and halves the angle in one step: 90
    // degrees gives tan(45 degrees), so f = 1.
    float f = 1.0f / std::tan(fovYDegrees * std::numbers::pi_v<float> / 360.0f);
    // Starts from zero, not identity, because cell (3, 3) must be 0 for w to become -z alone.
    Mat4 r = Zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // These two cells map the near plane to -1 and the far plane to +1 after the division by w.
    // With near 1 and far 3 they are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
    r(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    r(3, 2) = -1;
    return r;
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearPlane,
                        float farPlane) {
    // Each axis is scaled to a width of 2 and then centred. With left 0 and right 10, x is
    // multiplied by 0.2 and shifted by -1, so 0 lands on -1 and 10 on +1. Opposite bounds must
    // differ, since their difference is a divisor.
    Mat4 r;
    r(0, 0) = 2 / (right - left);
    r(1, 1) = 2 / (top - bottom);
    r(2, 2) = -2 / (farPlane - nearPlane);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Mat4 Mat4::CameraView(Vec3 position, Quat rotation) {
    // Into the camera's frame (its forward on +Z), then +Z flipped: the OpenGL view looks down -Z.
    Mat4 toCamera = Rotate(rotation.Inverse()) * Translate(-position);
    // The flip stands on the left so that it acts last, in camera space: a point 5 units ahead
    // ends at z = -5.
    return Scale({1, 1, -1}) * toCamera;
}

// When eye and target coincide, LookRotation returns the identity, so the view then looks along
// scene +Z.
Mat4 Mat4::LookAt(Vec3 eye, Vec3 target, Vec3 up) {
    return CameraView(eye, Quat::LookRotation(target - eye, up));
}

// Sums into a separate result, so assigning the product back to one of its operands works.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r = Zero();
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, c);
            r(row, c) = sum;
        }
    return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
    auto row = [&](int i) {
        return (*this)(i, 0) * v.x + (*this)(i, 1) * v.y + (*this)(i, 2) * v.z +
               (*this)(i, 3) * v.w;
    };
    return {row(0), row(1), row(2), row(3)};
}

Mat4 Mat4::Transposed() const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r(row, c) = (*this)(c, row);
    return r;
}

namespace {

// The cofactor expansion of a column-major 4 x 4 matrix: fills `inv` with the adjugate and
// returns the determinant.
float Adjugate(const std::array<float, 16>& a, std::array<float, 16>& inv) {
    // `inv` must not be the same array as `a`, since later cells still read the inputs. Each cell
    // is a signed 3 x 3 minor, already transposed into place.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, a[0] to a[3], whose cofactors lie in the first row of the
    // adjugate: inv[0], inv[4], inv[8] and inv[12].
    return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

}  // namespace

float Mat4::Determinant() const {
    std::array<float, 16> adj;
    return Adjugate(m, adj);
}

Mat4 Mat4::Inverse() const {
    Mat4 r;
    float det = Adjugate(m, r.m);
    // The limit is absolute, so a uniform scale of 1e-7, with a determinant of about 1e-21, also
    // counts as singular. Callers that can meet such a matrix should expect the zero matrix.
    if (std::fabs(det) < 1e-20f) return Zero();
    for (float& v : r.m) v /= det;
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    Vec4 h = *this * Vec4(p, 1);
    // A w of exactly 0 means a point at infinity; its xyz is returned undivided to avoid
    // infinities.
    if (h.w == 0) return h.xyz();
    return h.xyz() / h.w;
}

Vec3 Mat4::MultiplyPoint3x4(Vec3 p) const {
    return (*this * Vec4(p, 1)).xyz();
}

// Only the upper 3 x 3 part reaches the result, because w = 0 cancels the translation column. The
// length is not normalised, so scale carries through.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return (*this * Vec4(v, 0)).xyz();
}

bool Near(const Mat4& a, const Mat4& b, float eps) {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > eps) return false;
    return true;
}

}  // namespace engine
