#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.hpp"

namespace engine {

// A timeline of tweens and callbacks that plays as one tween. Tweens added to it leave the
// manager and are owned by the sequence; they start (read their start values) when the
// sequence reaches them. Items are laid out while the sequence is built, before its first
// frame; once it has started it cannot change.
//
// Its easing (Linear unless set) maps the whole timeline; the tweens inside keep their own
// easing on top. A callback runs in the frame in which the sequence reaches its time, once per
// forward pass; a callback at the very end runs only in the frame the sequence ends, whatever
// the easing. Items that start at the same time run in the order they were added, and anything
// that starts earlier runs before anything that starts later.
class Sequence final : public Tween {
  public:
    explicit Sequence(TweenManager& manager);
    ~Sequence() override;

    // At the end of the timeline.
    void Append(Tween& tween);
    // At the start time of the item added last.
    void Join(Tween& tween);
    // At `time` seconds from the start; the sequence grows if the tween ends after it.
    void Insert(float time, Tween& tween);
    void AppendInterval(float seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(float time, Callback callback);

    size_t itemCount() const { return items_.size(); }

  protected:
    void Render(int64_t loop, float time) override;
    void RestartLoop() override;
    void Deactivate() override;

  private:
    struct Item {
        float start = 0;
        std::unique_ptr<Tween> tween;  // null for a callback
        Callback callback;
        float local = 0;       // where the tween was last shown
        bool reached = false;  // the tween has been shown at least once
        bool done = false;     // this pass: callback ran / tween completed
    };

    bool CanBuild() const;
    bool CanAdd(const Tween& tween) const;
    void AddTween(float time, Tween& tween);
    void AddItem(Item item);
    void Forward(float position);
    void Backward(float position);
    void Show(Item& item, float position, bool forward);

    std::vector<Item> items_;
    float lastStart_ = 0;
    float position_ = 0;
};

}  // namespace engine
