#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tandem {

// A line of values with a place on it, for undo and redo: the value now is the one at the
// place; Push records a new one after it (dropping whatever had been undone past it), Undo and
// Redo move the place one back or forward. Never empty once Reset: the first value (a level's
// start, an empty drawing) cannot be undone.
//
// The level in play keeps its positions here (board/play_history.hpp); an editor keeps its
// drawings the same way.
template <class T>
class UndoHistory {
  public:
    // Forgets everything; `first` is the value now.
    void Reset(T first) {
        values_.clear();
        values_.push_back(std::move(first));
        place_ = 0;
    }

    bool empty() const { return values_.empty(); }
    const T& current() const { return values_[place_]; }
    // The first value, where undoing ends.
    const T& first() const { return values_.front(); }
    // Values before the current one, and after it.
    size_t undoable() const { return empty() ? 0 : place_; }
    size_t redoable() const { return empty() ? 0 : values_.size() - 1 - place_; }
    bool CanUndo() const { return undoable() > 0; }
    bool CanRedo() const { return redoable() > 0; }

    // `next` becomes the value now; what had been undone is gone.
    void Push(T next) {
        values_.resize(place_ + 1);
        values_.push_back(std::move(next));
        place_ = values_.size() - 1;
    }
    // One back (false, nothing changed, at the first value).
    bool Undo() {
        if (!CanUndo()) return false;
        --place_;
        return true;
    }
    // One forward again (false at the last value).
    bool Redo() {
        if (!CanRedo()) return false;
        ++place_;
        return true;
    }

  private:
    std::vector<T> values_;
    size_t place_ = 0;
};

}  // namespace tandem
