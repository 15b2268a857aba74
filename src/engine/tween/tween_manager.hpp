#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/subsystem.hpp"
#include "engine/tween/offset_tween.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/value_tween.hpp"

namespace engine {

class Engine;

// Runs every tween of the engine (engine.Get<TweenManager>()), once per frame in the tween
// stage, by scaled frame time (or real time, for tweens set to ignore the time scale). Tweens
// made during a frame (also during a tween step or a tween callback) first advance in the next
// one. Killed and finished tweens are freed at the start and end of the tween stage, never
// while one of their callbacks may be running.
//
// The generic makers take a getter and a setter, so any layer can tween its own values:
//     tweens.To<float>([&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 1, 0.5f)
//         .SetTarget(group);
// Transform tweens are in transform_tweens.hpp.
class TweenManager : public Subsystem {
  public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void OnStage(Stage stage) override;
    // One tween step; the engine calls it in the tween stage.
    void Step(float deltaTime, float unscaledDeltaTime);

    // A "to" tween of float, Vec2, Vec3, Color or Quat (shortest way) from the value the getter
    // gives when the tween starts to `end`.
    template <class T>
    TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                   std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return TweenHandle(
            &Create<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }

    // Punches and shakes of a Vec3 value or of a rotation (offsets in degrees); see OffsetCurve.
    TweenHandle Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch,
                      float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
    TweenHandle PunchRotation(std::function<Quat()> getter, std::function<void(Quat)> setter,
                              Vec3 punchDegrees, float duration, int vibrato = 10,
                              float elasticity = 1, bool snapping = false);
    TweenHandle Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                      float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
    TweenHandle ShakeRotation(std::function<Quat()> getter, std::function<void(Quat)> setter,
                              float duration, Vec3 strengthDegrees, int vibrato = 10,
                              float randomness = 90, bool snapping = false, bool fadeOut = true);

    // An empty sequence to build with Append, Join, Insert and the callbacks.
    SequenceHandle CreateSequence();

    // Kills every tween and sequence (with complete: completes them instead); returns how many.
    // Tweens made by the callbacks this runs are left alone.
    int KillAll(bool complete = false);
    // The same for the tweens and sequences bound to `target` through SetTarget.
    int KillTweensOf(const Trackable& target, bool complete = false);
    bool IsTweening(const Trackable& target) const;
    // Free-standing tweens and sequences that are still active (those inside sequences are not
    // counted apart).
    int ActiveCount() const;
    // 0 while a tween plays (paused ones and, at a time scale of 0, those on scaled time wait
    // for something else to move them), else kNeverDue.
    double SecondsUntilDue() const override;

    Engine& engine() const { return engine_; }

    // Makes a tween of any Tween subclass T(TweenManager&, args...) and runs it from the next
    // frame; for layers that need a kind of tween of their own.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& tween = *owned;
        Register(std::move(owned));
        return tween;
    }

  private:
    friend class Tween;
    friend class Sequence;

    void Register(std::unique_ptr<Tween> tween);
    // Hands a free-standing tween over to a sequence.
    std::unique_ptr<Tween> Adopt(Tween& tween);
    void MarkDirty() { dirty_ = true; }
    void Compact();
    template <class F>
    int KillWhere(F&& match, bool complete);

    Engine& engine_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    bool dirty_ = false;
};

}  // namespace engine
