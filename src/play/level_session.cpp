#include "play/level_session.hpp"

#include "board/grid_generator.hpp"
#include "core/game_event.hpp"
#include "core/realtime_object.hpp"
#include "core/s_int.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void LevelSession::Start() {
    RestartLevel();
}

void LevelSession::RestartLevel() {
    ResetStats();
    GridGenerator* generator = nullptr;
    if (gridGenerator && gridGenerator->thisObject)
        generator = gridGenerator->thisObject->GetComponent<GridGenerator>();
    if (!generator) {
        engine::Log::Error("LevelSession: no board to build the level on");
        return;
    }
    generator->ClearAndLoadLevel(level);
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
    win_ = true;
    if (WinEvent) WinEvent->Raise();
    OnSolved.Invoke(steps());
    if (PlayerBusy) PlayerBusy->Raise();
}

}  // namespace tandem
