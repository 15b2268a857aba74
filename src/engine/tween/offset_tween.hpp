#pragma once

#include <functional>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class Random;

// The offset from the start value over the (eased) progress u of a punch or a shake. Both are
// zero at u = 0 and exactly zero at u = 1, so the value ends where it began.
//
// Punch: a damped swing along the punch vector. It makes vibrato + 1 half swings; the first
// goes towards +punch, the swings back (towards -punch) are scaled by the elasticity (0: never
// past the start, 1: as far back as forth); the amplitude falls linearly to zero.
//
// Shake: round(vibrato × duration) segments (at least two) between random points, straight
// lines from one to the next. Each point lies along a unit direction scaled per axis by the
// strength; axes of zero strength never move. Each direction turns back from the previous one
// and then aside by a random angle of up to `randomness` degrees (0: back and forth on one
// line). With fade-out, point i of the n - 1 inner points has (n - i) / (n - 1) of the strength.
// The points are drawn from the given Random when the shake is made.
class OffsetCurve {
  public:
    static OffsetCurve Punch(Vec3 punch, int vibrato, float elasticity);
    static OffsetCurve Shake(Vec3 strength, float duration, int vibrato, float randomness,
                             bool fadeOut, Random& random);

    Vec3 At(float u) const;
    // The shake's points, start and end (both zero) included; empty for a punch.
    const std::vector<Vec3>& points() const { return points_; }

  private:
    Vec3 punch_;
    float halfSwings_ = 1;
    float elasticity_ = 1;
    std::vector<Vec3> points_;
};

// A punch or a shake of a Vec3 (position, scale: start + offset) or a rotation (start turned by
// the offset read as Euler angles in degrees). With snapping, a Vec3 value is rounded to whole
// units and a rotation offset to whole degrees.
template <class T>
class OffsetTween final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    OffsetTween(TweenManager& manager, Getter getter, Setter setter, OffsetCurve curve,
                float duration, bool snapping)
        : Tween(manager, duration),
          get_(std::move(getter)),
          set_(std::move(setter)),
          curve_(std::move(curve)),
          snapping_(snapping) {}

    const OffsetCurve& curve() const { return curve_; }

  protected:
    void Begin() override {
        if (get_) start_ = get_();
    }
    void Render(int64_t loop, float time) override {
        if (!set_) return;
        float u = Progress(loop, time);
        if (u >= 1 || u <= 0) {
            set_(start_);
            return;
        }
        set_(Combine(curve_.At(Evaluate(ease(), u))));
    }

  private:
    T Combine(Vec3 offset) const;

    Getter get_;
    Setter set_;
    OffsetCurve curve_;
    bool snapping_;
    T start_{};
};

template <>
Vec3 OffsetTween<Vec3>::Combine(Vec3 offset) const;
template <>
Quat OffsetTween<Quat>::Combine(Vec3 offset) const;

}  // namespace engine
