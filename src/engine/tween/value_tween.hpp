#pragma once

#include <functional>

#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

// Value between a and b at eased progress t (not clamped: Back and Elastic curves overshoot).
// The ends are exact, so a finished tween rests on its end value. Rotations turn the shortest
// way.
inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Interpolate(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline Color Interpolate(Color a, Color b, float t) {
    return a + (b - a) * t;
}
inline Quat Interpolate(Quat a, Quat b, float t) {
    return SlerpUnclamped(a, b, t);
}

// A tween of one value reached through a getter and a setter, from the value the getter gives
// when the tween starts (or a fixed start) to an end value.
template <class T>
class ValueTween final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(TweenManager& manager, Getter getter, Setter setter, T end, float duration)
        : Tween(manager, duration), get_(std::move(getter)), set_(std::move(setter)), end_(end) {}

    // Starts from `start` instead of reading the value when the tween starts.
    void SetStart(T start) {
        start_ = start;
        fixedStart_ = true;
    }
    const T& start() const { return start_; }
    const T& end() const { return end_; }

  protected:
    void Begin() override {
        if (!fixedStart_ && get_) start_ = get_();
    }

    void Render(int64_t loop, float time) override {
        if (!set_) return;
        float e = Evaluate(ease(), Progress(loop, time));
        if (e == 0)
            set_(start_);
        else if (e == 1)
            set_(end_);
        else
            set_(Interpolate(start_, end_, e));
    }

  private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    bool fixedStart_ = false;
};

}  // namespace engine
