#pragma once

#include "board/level_image.hpp"
#include "engine/component.hpp"
#include "engine/input/key.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"

namespace tandem {

class DataAssetsList;
class GameEvent;
class GridGenerator;
class RealtimeObject;
class RealtimeSObject;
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
    // The animation sets a build may use, and the holder the cells read the chosen one from.
    engine::Ref<DataAssetsList> animationSets;
    engine::Ref<RealtimeSObject> animationSet;
    // Restarts the level when pressed (None: no key).
    engine::Key restartKey = engine::Key::None;

    // Builds the picture anew: counts and goal flags back to zero.
    void RestartLevel();
    // One completed move.
    void AddPlayerStepCount();
    // Goal reports: a pawn came onto (true) or left (false) a goal of its colour.
    void RedOnRed(bool landed);
    void BlueOnBlue(bool landed);
    // Declares the level solved when both goals are occupied and it was not solved yet.
    void CheckWinState();
    // The same check once the reports of this frame are all in (the next frame), so a report
    // that arrives before the move's step is counted still wins with the full count.
    void CheckWinStateSoon();
    // Shows the guide cells once the goal reports of the last move have come in (the trigger
    // pass of the next frame), unless the level is solved by then.
    void ShowGuideCellsSoon();

    bool solved() const { return win_; }
    bool redOnGoal() const { return redGoal_; }
    bool blueOnGoal() const { return blueGoal_; }
    int steps() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    void ResetStats();
    engine::Routine GuideCellsAfterTriggers();
    engine::Routine WinCheckNextFrame();
    GridGenerator* Generator() const;

    engine::RoutineId guideRoutine_ = 0;
    engine::RoutineId winCheckRoutine_ = 0;

    bool redGoal_ = false;
    bool blueGoal_ = false;
    bool win_ = false;
};

}  // namespace tandem
