#pragma once

#include "board/level_image.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"

namespace tandem {

class GameEvent;
class RealtimeObject;
class SInt;

// The flow of a single level played on its own (`tandem --level`, `tandem replay`): builds the
// board, counts the steps, follows the goal reports and declares the level solved once both
// pawns rest on their goals. A restart rebuilds the same picture with a fresh count.
class LevelSession : public engine::Component {
  public:
    // The picture to play.
    LevelImage level;
    // Holder of the board's object (it carries the GridGenerator).
    engine::Ref<RealtimeObject> gridGenerator;
    // The step count of the level; shared with whatever shows it.
    engine::Ref<SInt> numberOfSteps;
    // Raised once when the level is solved.
    engine::Ref<GameEvent> WinEvent;
    // Raised whenever input must wait (a restart, the win).
    engine::Ref<GameEvent> PlayerBusy;
    // Run once when the level is solved, with the number of steps it took.
    engine::Response<int> OnSolved;

    // Builds the picture anew: counts and goal flags back to zero.
    void RestartLevel();
    // One completed move.
    void AddPlayerStepCount();
    // Goal reports: a pawn came onto (true) or left (false) a goal of its colour.
    void RedOnRed(bool landed);
    void BlueOnBlue(bool landed);
    // Declares the level solved when both goals are occupied and it was not solved yet.
    void CheckWinState();

    bool solved() const { return win_; }
    int steps() const;

  protected:
    void Start() override;

  private:
    void ResetStats();

    bool redGoal_ = false;
    bool blueGoal_ = false;
    bool win_ = false;
};

}  // namespace tandem
