#pragma once

#include "engine/ref.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

// What users keep of a tween: it reads empty once the tween is killed or complete, and every
// call on an empty handle does nothing. So the tween kept in a field is replaced with
//     field.Kill();
//     field = TweenPosition(...);
// Setters return the handle, so settings chain after the call that made the tween.
template <class Self>
class BasicTweenHandle {
  public:
    BasicTweenHandle() = default;

    Tween* get() const {
        Tween* t = ref_.get();
        return t && t->IsActive() ? t : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const {
        Tween* t = get();
        return t && t->IsPlaying();
    }

    Self& SetEase(Ease ease) {
        return With([&](Tween& t) { t.SetEase(ease); });
    }
    Self& SetDelay(float seconds) {
        return With([&](Tween& t) { t.SetDelay(seconds); });
    }
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](Tween& t) { t.SetLoops(loops, type); });
    }
    Self& SetUpdate(bool ignoreTimeScale) {
        return With([&](Tween& t) { t.SetUpdate(ignoreTimeScale); });
    }
    Self& SetTarget(const Trackable& target) {
        return With([&](Tween& t) { t.SetTarget(target); });
    }
    Self& OnStart(Tween::Callback c) {
        return With([&](Tween& t) { t.OnStart(std::move(c)); });
    }
    Self& OnUpdate(Tween::Callback c) {
        return With([&](Tween& t) { t.OnUpdate(std::move(c)); });
    }
    Self& OnStepComplete(Tween::Callback c) {
        return With([&](Tween& t) { t.OnStepComplete(std::move(c)); });
    }
    Self& OnComplete(Tween::Callback c) {
        return With([&](Tween& t) { t.OnComplete(std::move(c)); });
    }
    Self& OnKill(Tween::Callback c) {
        return With([&](Tween& t) { t.OnKill(std::move(c)); });
    }

    void Kill(bool complete = false) {
        if (Tween* t = get()) t->Kill(complete);
        if (!get()) ref_.reset();
    }
    void Complete() { Kill(true); }
    void Pause() {
        if (Tween* t = get()) t->Pause();
    }
    void Play() {
        if (Tween* t = get()) t->Play();
    }
    // Forgets the tween without touching it.
    void reset() { ref_.reset(); }

    friend bool operator==(const BasicTweenHandle& a, const BasicTweenHandle& b) {
        return a.get() == b.get();
    }

  protected:
    explicit BasicTweenHandle(Tween* tween) : ref_(tween) {}

    template <class F>
    Self& With(F&& apply) {
        if (Tween* t = get()) apply(*t);
        return static_cast<Self&>(*this);
    }

    Ref<Tween> ref_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* tween) : BasicTweenHandle(tween) {}
};

// A handle on a sequence, with the calls that build it. Adding an empty handle does nothing.
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(Sequence* sequence) : BasicTweenHandle(sequence) {}

    // The same sequence as a plain tween (to nest it in another sequence or keep it in a field).
    operator TweenHandle() const { return TweenHandle(get()); }
    Sequence* sequence() const { return static_cast<Sequence*>(get()); }

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float time, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(Tween::Callback callback);
    SequenceHandle& InsertCallback(float time, Tween::Callback callback);
};

}  // namespace engine
