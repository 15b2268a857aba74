#pragma once

#include <functional>
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/template.hpp"

namespace tandem {

class DataAssetsList;
class GameEvent;
class GridGenerator;
class LevelsList;
class MaterialColorLerp;
class AssetHolder;
class BoolValue;
class IntValue;
class UserSettings;

// The level flow of the play scene: builds the board of the current level of the current world,
// counts the steps, follows the goal reports, wins the level, saves, asks for the colour rewards,
// waits out the victory pause and loads the next level; past a world's last level it enters the
// world's bonus world when the player has earned it, else the next world; after the last world
// it thanks the player and returns to the menu scene.
//
// It never calls the pawns, the goals or the input: events reach its entry points (the scene's
// wiring) and the events it raises switch input off and play the sounds.
//
// Per level: loading (input off) -> playing -> won (input off, rewards, victory pause) -> loading
// of the next level. RestartLevel goes from any state back to loading of the same level; the
// victory pause, once started, still ends by advancing to the next level.
class GameBrain : public engine::Component {
  public:
    engine::Ref<engine::Template> gridGeneratorTemplate;
    // Length of the victory pause and of the board's pause between two levels.
    float levelTransitionTime = 1;
    engine::Ref<GameEvent> winEvent;
    engine::Ref<GameEvent> playerBusy;
    engine::Ref<GameEvent> sfxWinEvent;
    engine::Ref<GameEvent> sfxWinEventPerfect;
    engine::Ref<DataAssetsList> animationSets;
    engine::Ref<AssetHolder> levelAnimationSet;
    // A restart rebuilds the same board quickly: this short pause and animation set (drawn
    // from animationSets when unset) instead of a level's whole entrance. The pause outlasts
    // the set's leaving animation, so the new board is built from the pools.
    float restartTransitionTime = 0.2f;
    engine::Ref<engine::Asset> restartAnimationSet;
    engine::Ref<MaterialColorLerp> skyboxMaterialChanger;
    engine::Ref<UserSettings> user;
    engine::Ref<IntValue> currentLevelNumber;
    engine::Ref<IntValue> numberOfSteps;
    engine::Ref<DataAssetsList> worlds;
    engine::Ref<IntValue> currentWorld;
    engine::Ref<BoolValue> bonusWorld;
    // The scene the closing message returns to.
    int menuSceneIndex = 0;
    // Wins are stored as progress; off for a level played outside the game's worlds.
    bool saveProgress = true;
    // What the scene wires: how a message is shown (its confirm runs `onConfirm`) and how the
    // scene is changed. Without the first the game goes on as if confirmed; without the second
    // the scene is loaded at once.
    std::function<void(const std::string& text, std::function<void()> onConfirm)> showMessage;
    std::function<void(int sceneIndex)> changeScene;

    void InitGameBrain();
    // Loads level index `i` of the world in play; past its last level moves on (false).
    bool ClearAndLoadLevel(int i);
    void RedOnRed(bool landed) { redGoal_ = landed; }
    void BlueOnBlue(bool landed) { blueGoal_ = landed; }
    void CheckWinState();
    // The same check on the next frame, once every report of this frame is in.
    void CheckWinStateSoon();
    void WinLevel();
    engine::Routine GloryRoundBeforeClearing(float tTransition);
    void FinishedGloryRound();
    void NextWorld();
    void ChangeSkybox();
    void ChangeMusic();
    void ResetGameStats();
    void RestartLevel();
    void AddPlayerStepCount();
    // Tints the guide cells on the next frame (after the trigger pass of a move), unless won.
    void ShowGuideCellsSoon();
    // Forgets guide cells asked for and not shown yet.
    void CancelGuideCells();

    // Leaves the play scene for the menu scene (through changeScene when wired).
    void GoToMenu() const;

    LevelsList* levels() const { return levels_.get(); }
    GridGenerator* generator() const { return gridGenerator_.get(); }
    bool won() const { return win_; }
    bool redOnGoal() const { return redGoal_; }
    bool blueOnGoal() const { return blueGoal_; }
    bool victoryPause() const { return gloryRoutine_ != 0; }
    // The board built last (or being built) is the same level again after a restart, not a
    // level being entered.
    bool rebuiltByRestart() const { return restarted_; }

  protected:
    void Start() override;

  private:
    // After the last world: the closing message, whose confirm returns to the menu scene.
    void NextWorldEnd();
    engine::Routine WinCheckNextFrame();
    engine::Routine GuideCellsNextFrame();
    int Steps() const;
    int LevelNumber() const;
    void SaveLevel();
    void SaveLevelAdvance();

    engine::Ref<LevelsList> levels_;
    bool redGoal_ = false;
    bool blueGoal_ = false;
    bool win_ = false;
    engine::Ref<GridGenerator> gridGenerator_;
    engine::RoutineId gloryRoutine_ = 0;
    engine::RoutineId winCheckRoutine_ = 0;
    engine::RoutineId guideRoutine_ = 0;
    bool restarted_ = false;
};

}  // namespace tandem
