/*
 * Keeps the free-standing tweens in one list and moves them on once a frame. The makers wrap a
 * getter and a setter in a tween, and Create passes it to Register, which stamps it with the
 * current frame. A tween that is killed or handed to a sequence is not erased on the spot: it
 * turns inactive or leaves a null slot, and Compact clears both away around a step. Walks over the
 * list therefore check for null and for the active flag before they use an entry.
 */
#include "engine/tween/tween_manager.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

TweenManager::~TweenManager() = default;

void TweenManager::OnStage(Stage stage) {
    if (stage != Stage::Tweens) return;
    Step(engine_.time().deltaTime(), engine_.time().unscaledDeltaTime());
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
    // Must come before the count is taken, since erasing shifts the slots that the loop below
    // reaches by index.
    Compact();
    int64_t frame = engine_.time().frameCount();
    // By index and by count: callbacks may add tweens (which wait for the next frame).
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up afresh on each pass: a callback that adds a tween can make the vector
        // reallocate its slots, while the tween itself stays where it is on the heap.
        Tween* t = tweens_[i].get();
        // A tween registered in frame 100 is passed over while the frame count is 100 and first
        // advances in frame 101.
        if (!t || !t->active_ || t->paused_ || t->bornFrame_ >= frame) continue;
        t->Advance(t->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime);
    }
    Compact();
}

TweenHandle TweenManager::Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                                Vec3 punch, float duration, int vibrato, float elasticity,
                                bool snapping) {
    return TweenHandle(&Create<OffsetTween<Vec3>>(std::move(getter), std::move(setter),
                                                  OffsetCurve::Punch(punch, vibrato, elasticity),
                                                  duration, snapping));
}

TweenHandle TweenManager::PunchRotation(std::function<Quat()> getter,
                                        std::function<void(Quat)> setter, Vec3 punchDegrees,
                                        float duration, int vibrato, float elasticity,
                                        bool snapping) {
    return TweenHandle(&Create<OffsetTween<Quat>>(
        std::move(getter), std::move(setter), OffsetCurve::Punch(punchDegrees, vibrato, elasticity),
        duration, snapping));
}

TweenHandle TweenManager::Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                                float duration, Vec3 strength, int vibrato, float randomness,
                                bool snapping, bool fadeOut) {
    // The curve is built here, when the shake is made, and draws on the engine's own random
    // source, so each call affects the random numbers that follow.
    OffsetCurve curve =
        OffsetCurve::Shake(strength, duration, vibrato, randomness, fadeOut, engine_.random());
    return TweenHandle(&Create<OffsetTween<Vec3>>(std::move(getter), std::move(setter),
                                                  std::move(curve), duration, snapping));
}

TweenHandle TweenManager::ShakeRotation(std::function<Quat()> getter,
                                        std::function<void(Quat)> setter, float duration,
                                        Vec3 strengthDegrees, int vibrato, float randomness,
                                        bool snapping, bool fadeOut) {
    OffsetCurve curve = OffsetCurve::Shake(strengthDegrees, duration, vibrato, randomness, fadeOut,
                                           engine_.random());
    return TweenHandle(&Create<OffsetTween<Quat>>(std::move(getter), std::move(setter),
                                                  std::move(curve), duration, snapping));
}

SequenceHandle TweenManager::CreateSequence() {
    return SequenceHandle(&Create<Sequence>());
}

template <class F>
int TweenManager::KillWhere(F&& match, bool complete) {
    int killed = 0;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        // The active flag is read at the moment of the visit, so a tween ended by the callback of
        // an earlier one is neither killed again nor counted.
        if (!t || !t->active_ || !match(*t)) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

int TweenManager::KillTweensOf(const Trackable& target, bool complete) {
    // Targets are matched by address alone.
    return KillWhere([&](const Tween& t) { return t.targetKey() == &target; }, complete);
}

bool TweenManager::IsTweening(const Trackable& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        // A tween whose target is gone does not count, even if it is still marked active.
        return t && t->active_ && !t->TargetGone() && t->targetKey() == &target;
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return t && t->active_; }));
}

double TweenManager::SecondsUntilDue() const {
    bool timeRuns = engine_.time().timeScale() > 0;
    for (const auto& t : tweens_)
        if (t && t->active_ && !t->paused_ && (timeRuns || t->ignoreTimeScale_)) return 0;
    return kNeverDue;
}

void TweenManager::Register(std::unique_ptr<Tween> tween) {
    tween->bornFrame_ = engine_.time().frameCount();
    tweens_.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenManager::Adopt(Tween& tween) {
    // The tween was usually made just before: look from the back.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it) {
        if (it->get() != &tween) continue;
        // The slot is left null instead of being erased, because a loop by index may be under way.
        // The mark lets the next Compact remove it. A tween that is not in the list gives null and
        // changes nothing.
        dirty_ = true;
        return std::move(*it);
    }
    return nullptr;
}

void TweenManager::Compact() {
    if (!dirty_) return;
    // Cleared before the erase, so a mark set while tweens are being destroyed lasts until the
    // next call.
    dirty_ = false;
    std::erase_if(tweens_, [](const auto& t) { return !t || !t->active_; });
}

}  // namespace engine
