/*
 * Moves an animation through its delay, loops and end, firing callbacks on the way. A
 * free-standing tween is driven by Advance, which adds frame time, calls Start once and ends in
 * Finish; a tween inside a sequence is driven by SetLocal, which takes an absolute time and can
 * also go back. Callbacks and overridden methods may kill the tween, so active_ is tested again
 * after them before anything else is done.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {
namespace {

void Fire(const Tween::Callback& callback) {
    if (callback) callback();
}

constexpr const char* kSequencedControl =
    "Tween: a tween inside a sequence is controlled by its sequence";

}  // namespace

Tween::Tween(TweenManager& manager, float duration)
    : manager_(&manager), duration_(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

bool Tween::RefusedInSequence() const {
    if (!parent_) return false;
    Log::Warning(kSequencedControl);
    return true;
}

void Tween::SetDelay(float seconds) {
    if (started_ || parent_) return;
    delay_ = std::max(0.0f, seconds);
}

void Tween::SetLoops(int loops, LoopType type) {
    if (parent_) return;
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

void Tween::SetTarget(const Trackable& target) {
    hasTarget_ = true;
    targetKey_ = &target;
    target_ = target.LifeToken();
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (RefusedInSequence()) return;
    if (complete) {
        Complete();
        return;
    }
    Deactivate();
    Fire(onKill_);
}

void Tween::Complete() {
    if (!active_ || finishing_) return;
    if (RefusedInSequence()) return;
    if (TargetGone()) {
        Deactivate();
        return;
    }
    // Set before any callback can run, so a Complete() called from one of them returns at once
    // instead of ending the tween twice.
    finishing_ = true;
    if (!started_) {
        Start();
        if (!active_) return;
    }
    int64_t last = loops_ < 0 ? loop_ : loops_ - 1;
    // Loops in between are jumped over without their OnStepComplete: with 4 loops and loop_ at 1,
    // loop_ goes straight to 3 and RestartLoop runs once.
    if (loop_ != last) {
        loop_ = last;
        RestartLoop();
        if (!active_) return;
    }
    loopTime_ = duration_;
    Render(loop_, duration_);
    if (!active_) return;
    Finish();
}

void Tween::Pause() {
    if (RefusedInSequence()) return;
    paused_ = true;
}

void Tween::Play() {
    if (RefusedInSequence()) return;
    paused_ = false;
}

bool Tween::IsPlaying() const {
    const Tween& root = Root();
    return active_ && root.active_ && !root.paused_;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

// The tween must outlive this call, since Kill and Finish still fire OnKill after it.
void Tween::Deactivate() {
    active_ = false;
    manager_->MarkDirty();
}

float Tween::Progress(int64_t loop, float time) const {
    float u = duration_ > 0 ? std::clamp(time / duration_, 0.0f, 1.0f) : 1.0f;
    // With 2 Yoyo loops the last one has index 1, so the tween ends at progress 0.
    if (loopType_ == LoopType::Yoyo && (loop & 1)) u = 1 - u;
    return u;
}

const Tween& Tween::Root() const {
    const Tween* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Tween::Start() {
    started_ = true;
    Begin();
    if (!active_) return;
    Fire(onStart_);
}

void Tween::Advance(float dt) {
    if (TargetGone()) {
        Deactivate();
        return;
    }
    if (!started_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Time past the delay is not lost: a delay of 0.5 with 0.6 elapsed starts the tween 0.1
        // in.
        dt = delayElapsed_ - delay_;
        Start();
        if (!active_) return;
    }
    loopTime_ += dt;
    // A long frame can cross several loop ends: with a duration of 1 and loopTime_ at 2.3, loops 0
    // and 1 are each shown at their end, then loop 2 at 0.3.
    while (loopTime_ >= duration_) {
        bool last = loops_ >= 0 && loop_ + 1 >= loops_;
        Render(loop_, duration_);
        if (!active_) return;
        if (last) {
            loopTime_ = duration_;
            Finish();
            return;
        }
        Fire(onStepComplete_);
        if (!active_) return;
        loopTime_ = duration_ > 0 ? loopTime_ - duration_ : 0;
        ++loop_;
        RestartLoop();
        if (!active_) return;
        // A loop of no length that repeats forever plays one loop per frame.
        if (duration_ <= 0) break;
    }
    Render(loop_, loopTime_);
    if (!active_) return;
    Fire(onUpdate_);
}

void Tween::SetLocal(float local) {
    if (!started_) {
        Start();
        if (!active_) return;
    }
    int loops = LoopsInSequence();
    int64_t loop = loops - 1;
    float time = duration_;
    // With 3 loops of 1 second, 2.25 gives loop 2 at 0.25; 3 or more stays on loop 2 at its end
    // instead of opening a fourth loop.
    if (duration_ > 0 && local < duration_ * static_cast<float>(loops)) {
        loop =
            std::clamp<int64_t>(static_cast<int64_t>(std::floor(local / duration_)), 0, loops - 1);
        time = std::clamp(local - static_cast<float>(loop) * duration_, 0.0f, duration_);
    }
    while (loop_ < loop) {
        Render(loop_, duration_);
        if (!active_) return;
        Fire(onStepComplete_);
        if (!active_) return;
        ++loop_;
        RestartLoop();
        if (!active_) return;
    }
    // Going back jumps straight to the loop, without OnStepComplete.
    if (loop_ > loop) {
        loop_ = loop;
        RestartLoop();
        if (!active_) return;
    }
    loopTime_ = time;
    Render(loop_, time);
    if (!active_) return;
    Fire(onUpdate_);
}

// Unlike Finish, this leaves the tween active and does not fire OnKill.
void Tween::FinishInSequence() {
    Fire(onStepComplete_);
    if (!active_) return;
    Fire(onComplete_);
}

void Tween::Finish() {
    finishing_ = true;
    Fire(onUpdate_);
    if (!active_) return;
    Fire(onStepComplete_);
    if (!active_) return;
    Fire(onComplete_);
    if (!active_) return;  // killed from its own OnComplete: OnKill already ran
    Deactivate();
    Fire(onKill_);
}

}  // namespace engine
