#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

class TweenManager;
class Sequence;

// What a tween does when one loop ends and another begins: start over from its start value, or
// play the loop backwards (odd loops run from the end to the start).
enum class LoopType { Restart, Yoyo };

// One animation over time, owned by the TweenManager (or, once added to one, by a Sequence).
// Users hold it through a TweenHandle, which reads empty once the tween is killed or complete.
//
// Life: created → waiting out its delay → started (a "to" tween reads its start value now) →
// playing its loops → complete (OnUpdate, OnStepComplete, OnComplete, OnKill, in that order) or
// killed (OnKill only; the value stays where it was). A tween bound to a target through
// SetTarget stops silently, without touching the target or calling any callback, once the
// target is destroyed. A tween first advances in the frame after the one that created it.
class Tween : public Trackable {
  public:
    using Callback = std::function<void()>;

    Tween(TweenManager& manager, float duration);
    ~Tween() override;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease ease) { ease_ = ease; }
    // Seconds to wait before starting. Ignored once the tween has started or joined a sequence.
    void SetDelay(float seconds);
    // Number of loops; -1 loops forever (inside a sequence, forever counts as once). Ignored once
    // the tween has joined a sequence.
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    // Advance by real frame time rather than scaled game time.
    void SetUpdate(bool ignoreTimeScale) { ignoreTimeScale_ = ignoreTimeScale; }
    // Binds the tween's life to `target`: once it is destroyed the tween stops without a sound.
    void SetTarget(const Trackable& target);

    void OnStart(Callback c) { onStart_ = std::move(c); }
    void OnUpdate(Callback c) { onUpdate_ = std::move(c); }
    void OnStepComplete(Callback c) { onStepComplete_ = std::move(c); }
    void OnComplete(Callback c) { onComplete_ = std::move(c); }
    void OnKill(Callback c) { onKill_ = std::move(c); }

    // Kill(false) stops where it is: no OnComplete, only OnKill. Kill(true) is Complete().
    // Both are safe from the tween's own callbacks. A tween inside a sequence is controlled by
    // its sequence: these calls are refused with a warning.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop, for a tween that loops forever), completes and
    // kills. A sequence runs every callback it jumps over.
    void Complete();
    void Pause();
    void Play();

    // Not killed and not complete.
    bool IsActive() const { return active_; }
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    bool IsSequenced() const { return parent_ != nullptr; }
    bool HasStarted() const { return started_; }

    Ease ease() const { return ease_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    // Length of one loop, or of all loops (infinite for a tween that loops forever).
    float Duration(bool includeLoops = false) const;
    // Loops finished so far and the time into the current one.
    int64_t CompletedLoops() const { return loop_; }
    float Elapsed() const { return loopTime_; }
    const void* targetKey() const { return hasTarget_ ? targetKey_ : nullptr; }

  protected:
    // Called once, when the tween starts playing: "to" tweens read their start value here.
    virtual void Begin() {}
    // Shows the state at `time` seconds into loop `loop` (0 <= time <= Duration()).
    virtual void Render(int64_t loop, float time) = 0;
    // A new loop begins (Restart or Yoyo).
    virtual void RestartLoop() {}
    // Marks the tween (and anything it owns) as no longer active, without callbacks.
    virtual void Deactivate();

    // Linear progress in [0, 1] of `time` in loop `loop`, mirrored on the backward loops of a
    // Yoyo. A tween of no duration is always at its end.
    float Progress(int64_t loop, float time) const;
    void SetLength(float seconds) { duration_ = seconds; }
    TweenManager& manager() const { return *manager_; }
    bool TargetGone() const { return hasTarget_ && target_.expired(); }

  private:
    // A tween inside a sequence is driven by it: a direct kill, completion, pause or play is
    // refused with a warning.
    bool RefusedInSequence() const;
    friend class TweenManager;
    friend class Sequence;

    // One frame of a free-standing tween.
    void Advance(float dt);
    // Inside a sequence: shows the state `local` seconds after the tween's start (0 to its full
    // length), stepping through loop ends on the way.
    void SetLocal(float local);
    void Start();
    void Finish();
    // Inside a sequence, once the sequence has played it to its end.
    void FinishInSequence();
    int LoopsInSequence() const { return loops_ < 0 ? 1 : loops_; }
    float LengthInSequence() const { return duration_ * LoopsInSequence(); }
    const Tween& Root() const;

    TweenManager* manager_;
    Sequence* parent_ = nullptr;
    float duration_;
    float delay_ = 0;
    float delayElapsed_ = 0;
    float loopTime_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    int64_t loop_ = 0;
    int64_t bornFrame_ = 0;
    Ease ease_ = kDefaultEase;
    bool active_ = true;
    bool paused_ = false;
    bool started_ = false;
    bool finishing_ = false;
    bool ignoreTimeScale_ = false;
    bool hasTarget_ = false;
    const void* targetKey_ = nullptr;
    std::weak_ptr<void> target_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine
