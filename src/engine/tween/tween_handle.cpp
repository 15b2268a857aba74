/*
 * Forwards the calls that build a sequence to the sequence behind the handle. Each call looks it
 * up again, so once the sequence is killed or complete the call does nothing, and returns the
 * handle either way so that calls chain.
 */
#include "engine/tween/tween_handle.hpp"

namespace engine {

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (Sequence* s = sequence(); s && tween) s->Append(*tween.get());
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (Sequence* s = sequence(); s && tween) s->Join(*tween.get());
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    if (Sequence* s = sequence(); s && tween) s->Insert(time, *tween.get());
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Tween::Callback callback) {
    // On an empty handle the callback is dropped without being run.
    if (Sequence* s = sequence()) s->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float time, Tween::Callback callback) {
    if (Sequence* s = sequence()) s->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
