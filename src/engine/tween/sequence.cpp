/*
 * Plays child tweens and callbacks along one timeline, kept sorted by start time. The building
 * calls place items and stretch the duration until the sequence starts. From then on Render turns
 * progress into a position and walks the items forward or backward from the previous one, with
 * Show driving each child. User code run on the way may end the sequence, so the walks check
 * IsActive after each step.
 */
#include "engine/tween/sequence.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

Sequence::Sequence(TweenManager& manager) : Tween(manager, 0) {
    // The default easing would warp the timeline and distort the children's own timing.
    SetEase(Ease::Linear);
}

Sequence::~Sequence() = default;

void Sequence::Append(Tween& tween) {
    AddTween(Duration(), tween);
}

void Sequence::Join(Tween& tween) {
    AddTween(lastStart_, tween);
}

void Sequence::Insert(float time, Tween& tween) {
    AddTween(std::max(0.0f, time), tween);
}

void Sequence::AppendInterval(float seconds) {
    if (!CanBuild()) return;
    // A Join after the interval starts together with the gap, not after it.
    lastStart_ = Duration();
    SetLength(Duration() + std::max(0.0f, seconds));
}

void Sequence::AppendCallback(Callback callback) {
    InsertCallback(Duration(), std::move(callback));
}

void Sequence::InsertCallback(float time, Callback callback) {
    if (!CanBuild()) return;
    Item item;
    item.start = std::max(0.0f, time);
    item.callback = std::move(callback);
    lastStart_ = item.start;
    SetLength(std::max(Duration(), item.start));
    AddItem(std::move(item));
}

bool Sequence::CanBuild() const {
    if (!HasStarted() && IsActive()) return true;
    Log::Warning("Tween: a sequence cannot change once it has started");
    return false;
}

bool Sequence::CanAdd(const Tween& tween) const {
    if (!CanBuild()) return false;
    // Ancestors are checked too, since adopting one would make a cycle of ownership.
    for (const Tween* t = this; t; t = t->parent_) {
        if (t != &tween) continue;
        Log::Warning("Tween: a sequence cannot contain itself");
        return false;
    }
    if (&tween.manager() != &manager() || !tween.IsActive() || tween.IsSequenced() ||
        tween.HasStarted()) {
        Log::Warning("Tween: only a new tween that is in no sequence can be added to a sequence");
        return false;
    }
    return true;
}

void Sequence::AddTween(float time, Tween& tween) {
    if (!CanAdd(tween)) return;
    std::unique_ptr<Tween> owned = manager().Adopt(tween);
    if (!owned) return;
    owned->parent_ = this;
    Item item;
    // The delay becomes part of the start. Appending at 2 a tween with delay 0.5 and length 1
    // starts it at 2.5 and extends the sequence to 3.5, while lastStart_ stays 2, so a joined
    // tween does not inherit the delay.
    item.start = time + owned->delay();
    SetLength(std::max(Duration(), item.start + owned->LengthInSequence()));
    item.tween = std::move(owned);
    lastStart_ = time;
    AddItem(std::move(item));
}

void Sequence::AddItem(Item item) {
    // Equal starts go after those already present, so callbacks at the same time run in the order
    // they were added.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float start, const Item& i) { return start < i.start; });
    items_.insert(at, std::move(item));
}

void Sequence::Render(int64_t loop, float time) {
    float u = Progress(loop, time);
    float length = Duration();
    float position = length;
    if (u <= 0) {
        position = 0;
    } else if (u < 1) {
        // Only the real end reaches the end of the timeline, so end callbacks wait for it even
        // under an easing that gets there early.
        float below = std::nextafter(length, 0.0f);
        position = std::clamp(Evaluate(ease(), u) * length, 0.0f, below);
    }
    // An equal position counts as forward, so items starting exactly there still get their turn.
    if (position >= position_)
        Forward(position);
    else
        Backward(position);
    position_ = position;
}

void Sequence::RestartLoop() {
    // Only Restart rewinds the children; other loop types carry on from the current position.
    // Clearing `done` lets callbacks and child completions happen again in the next loop.
    if (loopType() == LoopType::Restart) {
        Backward(0);
        position_ = 0;
    }
    for (Item& item : items_) item.done = false;
}

void Sequence::Deactivate() {
    Tween::Deactivate();
    for (Item& item : items_)
        if (item.tween && item.tween->IsActive()) item.tween->Deactivate();
}

void Sequence::Forward(float position) {
    for (Item& item : items_) {
        if (item.start > position) return;
        if (item.tween) {
            Show(item, position, true);
        } else if (!item.done) {
            // Marked before the call, so that a callback which renders this sequence again cannot
            // run twice.
            item.done = true;
            if (item.callback) item.callback();
        }
        if (!IsActive()) return;
    }
}

void Sequence::Backward(float position) {
    // Latest first: where several children drive the same value, the earliest one writes last and
    // its start value stands. Callbacks do not run backward, and children not yet reached have
    // nothing to undo.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween || !it->reached) continue;
        Show(*it, position, false);
        if (!IsActive()) return;
    }
}

void Sequence::Show(Item& item, float position, bool forward) {
    Tween& tween = *item.tween;
    if (!tween.IsActive()) return;
    float length = tween.LengthInSequence();
    float local = std::clamp(position - item.start, 0.0f, length);
    // A child resting at its start or end is not written again, so it cannot overwrite a later
    // tween of the same value. `reached` lets the first showing through even if the local time is
    // unchanged.
    if (item.reached && local == item.local) return;
    if (tween.TargetGone()) {
        tween.Deactivate();
        return;
    }
    item.reached = true;
    item.local = local;
    tween.SetLocal(local);
    // Setting the child's time can run user code that ends either tween, so both are checked
    // before finishing the child.
    if (!IsActive() || !tween.IsActive()) return;
    if (forward && local >= length && !item.done) {
        item.done = true;
        tween.FinishInSequence();
    }
}

}  // namespace engine
