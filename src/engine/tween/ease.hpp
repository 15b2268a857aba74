#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The standard easing curves. Each maps the linear progress t of a tween (0 at its start, 1 at
// its end) to the eased progress; Back and Elastic curves leave [0, 1] on the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing every tween uses unless it is given another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back curves swing past their ends.
inline constexpr float kBackOvershoot = 1.70158f;

// Eased progress for linear progress t. Every curve gives exactly 0 at t = 0 and 1 at t = 1.
float Evaluate(Ease ease, float t);

// The curve named exactly like its enumerator ("OutBack"); empty for an unknown name, so that
// authored data can report the name it did not understand.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
