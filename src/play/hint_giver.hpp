#pragma once

#include <cstdint>

#include "board/board_state.hpp"
#include "board/level_hint.hpp"
#include "engine/component.hpp"
#include "engine/jobs.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"

namespace tandem {

class GameBrain;
class LevelHistory;

// The hint of the level in play. Asked for while the pawns rest, it solves the position on the
// board in the background (engine::Jobs: no frame waits for the search) and, if the position is
// still the same when the answer comes, tells `onHint` the next move of a shortest solution, or
// that no win can be reached any more, or that the search gave up at its limit. A position
// changed meanwhile drops the answer; asking again while a search runs does nothing. Asked while
// the pawns move (or an undo puts the board back), the search starts once they rest.
class HintGiver : public engine::Component {
  public:
    engine::Ref<LevelHistory> history;
    engine::Ref<GameBrain> brain;
    // Most states one search may store: a few tens of MiB at the most.
    uint64_t maxStates = 1'000'000;
    // States expanded in one slice of the search (well under a millisecond each).
    uint64_t statesPerSlice = 4'000;
    // The answer, with the position it is for.
    engine::Response<const LevelHint&, const BoardState&> onHint;

    // Starts a search for the position on the board, or for the next one the pawns rest in
    // when they are busy; false when none will start (the level is won, a search for this
    // position runs already).
    bool Ask();
    bool searching() const;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    friend class HintSearch;
    void Answer(uint64_t serial, const LevelHint& hint, const BoardState& board);

    engine::JobId job_ = 0;
    uint64_t askedFor_ = 0;
    // Asked while the pawns were busy: ask again when they rest.
    bool waiting_ = false;
};

}  // namespace tandem
