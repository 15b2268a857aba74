/*
 * Plays one picture again and again: RestartLevel clears the stats and rebuilds the board, and
 * goal reports then set two flags that CheckWinState combines into a single win. The delayed
 * checks run as one-frame routines whose stored ids keep them from piling up. The win flag ends
 * the level for both of them until the next restart clears it.
 */
#include "play/level_session.hpp"

#include "board/grid_generator.hpp"
#include "core/data_assets_list.hpp"
#include "core/game_event.hpp"
#include "core/realtime_object.hpp"
#include "core/realtime_s_object.hpp"
#include "core/s_int.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void LevelSession::Start() {
    RestartLevel();
}

void LevelSession::Update() {
    if (restartKey == engine::Key::None) return;
    if (engine().Get<engine::Input>().GetKeyDown(restartKey)) RestartLevel();
}

// Looked up on each call and not cached, so a board object swapped in the holder is found; null
// when the holder is unset or empty.
GridGenerator* LevelSession::Generator() const {
    if (!gridGenerator || !gridGenerator->thisObject) return nullptr;
    return gridGenerator->thisObject->GetComponent<GridGenerator>();
}

void LevelSession::RestartLevel() {
    // Runs before the board is looked up, so the flags and the count are cleared even when there
    // is no board to build on.
    ResetStats();
    GridGenerator* generator = Generator();
    if (!generator) {
        engine::Log::Error("LevelSession: no board to build the level on");
        return;
    }
    // Each build picks its own animation set, so consecutive builds look different.
    if (animationSet && animationSets && !animationSets->AssetsList.empty())
        animationSet->thisObject = animationSets->GetRandom();
    generator->ClearAndLoadLevel(level);
}

void LevelSession::ShowGuideCellsSoon() {
    // The latest request wins: the older wait is dropped and a new one-frame wait begins.
    if (guideRoutine_) StopRoutine(guideRoutine_);
    guideRoutine_ = StartRoutine(GuideCellsAfterTriggers());
}

void LevelSession::CheckWinStateSoon() {
    // A check already waiting will see the flags set later in this frame, so a second one is not
    // needed.
    if (winCheckRoutine_) return;
    winCheckRoutine_ = StartRoutine(WinCheckNextFrame());
}

engine::Routine LevelSession::WinCheckNextFrame() {
    co_await engine::Wait::NextFrame();
    // Has to be cleared for later requests to be accepted.
    winCheckRoutine_ = 0;
    CheckWinState();
}

engine::Routine LevelSession::GuideCellsAfterTriggers() {
    co_await engine::Wait::NextFrame();
    guideRoutine_ = 0;
    if (win_) co_return;
    if (GridGenerator* generator = Generator()) generator->ShowGuideCells();
}

void LevelSession::ResetStats() {
    if (PlayerBusy) PlayerBusy->Raise();
    win_ = false;
    redGoal_ = false;
    blueGoal_ = false;
    if (numberOfSteps) numberOfSteps->value = 0;
}

int LevelSession::steps() const {
    return numberOfSteps ? numberOfSteps->value : 0;
}

void LevelSession::AddPlayerStepCount() {
    if (numberOfSteps) ++numberOfSteps->value;
}

void LevelSession::RedOnRed(bool landed) {
    redGoal_ = landed;
}
void LevelSession::BlueOnBlue(bool landed) {
    blueGoal_ = landed;
}

void LevelSession::CheckWinState() {
    if (!redGoal_ || !blueGoal_ || win_) return;
    // Set before the listeners run, so a call back into CheckWinState from one of them stops at
    // the test above.
    win_ = true;
    if (WinEvent) WinEvent->Raise();
    OnSolved.Invoke(steps());
    if (PlayerBusy) PlayerBusy->Raise();
}

}  // namespace tandem
