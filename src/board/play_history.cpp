/*
 * Plays moves on a copy of the current position, so a refused move leaves the history untouched.
 */
#include "board/play_history.hpp"

#include <utility>

namespace tandem {

void PlayHistory::Start(BoardState start) {
    line_.Reset({std::move(start), 0});
}

MoveOutcome PlayHistory::Play(MoveToken move) {
    PlayPosition next = current();
    MoveOutcome outcome = Apply(next.board, move);
    if (!outcome.moved()) return outcome;
    // Counted only after acceptance; Restart pushes 0 instead.
    ++next.steps;
    line_.Push(std::move(next));
    return outcome;
}

void PlayHistory::Restart() {
    line_.Push({start(), 0});
}

}  // namespace tandem
