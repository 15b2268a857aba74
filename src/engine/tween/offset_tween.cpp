/*
 * Builds the offset curves of punches and shakes and applies them to a start value. A shake draws
 * its random points once, when it is made, and At only interpolates between them; a punch is
 * computed from its formula at each call. Either way the same progress gives the same offset, so a
 * tween can be replayed or run backwards.
 */
#include "engine/tween/offset_tween.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.hpp"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDeg2Rad = kPi / 180.0f;

Vec3 Round(Vec3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// A random direction that only uses the axes where `mask` is not zero (zero if none).
Vec3 RandomDirection(Vec3 mask, Random& random) {
    auto axis = [&](float m) { return m != 0 ? random.Range(-1.0f, 1.0f) : 0.0f; };
    // Draws from a cube and keeps only points inside the unit ball, so that no diagonal is
    // favoured; very short vectors are dropped because dividing by their length is imprecise.
    // After 32 misses the first allowed axis serves.
    for (int attempt = 0; attempt < 32; ++attempt) {
        Vec3 v{axis(mask.x), axis(mask.y), axis(mask.z)};
        float length = v.Length();
        if (length > 1e-3f && length <= 1) return v / length;
    }
    if (mask.x != 0) return Vec3::Right();
    if (mask.y != 0) return Vec3::Up();
    if (mask.z != 0) return Vec3::Forward();
    return Vec3::Zero();
}

// Back from `previous`, then turned aside by up to `randomness` degrees within the masked axes.
Vec3 NextDirection(Vec3 previous, Vec3 mask, float randomness, Random& random) {
    Vec3 back = -previous;
    float angle = random.Range(-randomness, randomness) * kDeg2Rad;
    Vec3 aside = RandomDirection(mask, random);
    // Keeps only the part at right angles to `back`, so the angle below is the true turn. With a
    // single allowed axis nothing remains, and the shake goes straight back.
    aside = (aside - back * Dot(aside, back)).Normalized();
    if (aside.Length() < 0.5f) return back;
    return (back * std::cos(angle) + aside * std::sin(angle)).Normalized();
}

}  // namespace

OffsetCurve OffsetCurve::Punch(Vec3 punch, int vibrato, float elasticity) {
    OffsetCurve curve;
    curve.punch_ = punch;
    curve.halfSwings_ = static_cast<float>(std::max(0, vibrato) + 1);
    curve.elasticity_ = std::clamp(elasticity, 0.0f, 1.0f);
    return curve;
}

OffsetCurve OffsetCurve::Shake(Vec3 strength, float duration, int vibrato, float randomness,
                               bool fadeOut, Random& random) {
    OffsetCurve curve;
    // A vibrato of 10 over 0.5 s gives 5 segments; the minimum of two guarantees one inner point
    // and a nonzero n - 1 below.
    int n = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    curve.points_.assign(n + 1, Vec3::Zero());
    Vec3 direction = RandomDirection(strength, random);
    for (int i = 1; i < n; ++i) {
        // With n = 5 the inner points get 1, 0.75, 0.5 and 0.25 of the strength.
        float fade = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n - 1) : 1.0f;
        curve.points_[i] = Scale(direction, strength) * fade;
        direction = NextDirection(direction, strength, randomness, random);
    }
    return curve;
}

Vec3 OffsetCurve::At(float u) const {
    // Easing can push u outside 0 to 1; the offset then rests at zero, and the index below stays
    // in range.
    if (u <= 0 || u >= 1) return Vec3::Zero();
    if (!points_.empty()) {
        float x = u * static_cast<float>(points_.size() - 1);
        // Just below u = 1, x can round up to the last point, which has no successor; the limit
        // keeps i + 1 valid.
        size_t i = std::min(static_cast<size_t>(x), points_.size() - 2);
        return Lerp(points_[i], points_[i + 1], x - static_cast<float>(i));
    }
    // With 2 half swings, elasticity 0.5 and u = 0.75, the sine is -1, giving -0.5 × 0.25 = -0.125
    // of the punch.
    float swing = std::sin(kPi * halfSwings_ * u);
    if (swing < 0) swing *= elasticity_;
    return punch_ * (swing * (1 - u));
}

template <>
Vec3 OffsetTween<Vec3>::Combine(Vec3 offset) const {
    Vec3 value = start_ + offset;
    return snapping_ ? Round(value) : value;
}

template <>
Quat OffsetTween<Quat>::Combine(Vec3 offset) const {
    // Rounding the offset alone leaves a fractional start rotation intact, whereas the Vec3
    // version rounds the sum.
    if (snapping_) offset = Round(offset);
    return start_ * Quat::Euler(offset);
}

}  // namespace engine
