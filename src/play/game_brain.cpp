/*
 * Runs a level from its board to the next one: it loads the level's image, waits until both goal
 * flags are up, then saves, has rewards checked, pauses and loads again. Level number, world index
 * and bonus flag live in shared value objects; the number counts from 1, the lists from 0. The
 * number rises only when the victory pause ends, so code running before that still sees the won
 * level. When a list runs out, NextWorld chooses between bonus levels, the next world and the
 * closing message.
 */
#include "play/game_brain.hpp"

#include <string>

#include "audio/audio_manager.hpp"
#include "audio/sound.hpp"
#include "board/grid_generator.hpp"
#include "colors/material_color_lerp.hpp"
#include "core/asset_holder.hpp"
#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/game_event.hpp"
#include "core/int_value.hpp"
#include "core/live_component.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "engine/storage/key_value_store.hpp"
#include "localization/language.hpp"
#include "progress/game_totals.hpp"
#include "progress/levels_list.hpp"
#include "progress/save_load_manager.hpp"
#include "progress/stored_values.hpp"
#include "progress/user_settings.hpp"

namespace tandem {

void GameBrain::Start() {
    InitGameBrain();
}

int GameBrain::Steps() const {
    return numberOfSteps ? numberOfSteps->value : 0;
}

int GameBrain::LevelNumber() const {
    // The fallback is 1, so that LevelNumber() - 1 gives index 0.
    return currentLevelNumber ? currentLevelNumber->value : 1;
}

void GameBrain::SaveLevel() {
    if (saveProgress) engine().Get<SaveLoadManager>().SaveLevel();
}

void GameBrain::SaveLevelAdvance() {
    if (saveProgress) engine().Get<SaveLoadManager>().SaveLevelAdvance();
}

void GameBrain::InitGameBrain() {
    ResetGameStats();
    if (gridGeneratorTemplate) {
        engine::SceneObject& board = engine().Instantiate(*gridGeneratorTemplate);
        gridGenerator_ = board.GetComponentInChildren<GridGenerator>(true);
    }
    if (!gridGenerator_) {
        engine::Log::Error("GameBrain: the board template carries no GridGenerator");
        return;
    }
    gridGenerator_->transitionBetweenLevels = levelTransitionTime;
    skyboxMaterialChanger = GetComponent<MaterialColorLerp>();

    int count = worlds ? static_cast<int>(worlds->assetsList.size()) : 0;
    int world = currentWorld ? currentWorld->value : 0;
    // An index equal to the count is what NextWorld leaves after the last world: with 3 worlds,
    // finishing index 2 makes it 3, and a scene started with that value ends here.
    if (world < 0 || world >= count || !worlds->At<LevelsList>(world)) {
        // Nothing left to play (or no worlds at all): the game is over.
        engine::Log::Error("GameBrain: world index " + std::to_string(world) +
                           " is not one of the " + std::to_string(count) + " worlds");
        // Other bad values, such as -1, are brought to that same finished state.
        if (currentWorld) currentWorld->value = count;
        NextWorldEnd();
        return;
    }
    levels_ = worlds->At<LevelsList>(world);
    // The flag is dropped when the world has no bonus levels, so that it agrees with the list in
    // levels_.
    if (bonusWorld && bonusWorld->value) {
        if (levels_->bonusLevels)
            levels_ = levels_->bonusLevels;
        else
            bonusWorld->value = false;
    }
    ClearAndLoadLevel(LevelNumber() - 1);
    // The load above may have moved on to another list, so the skybox and music are taken from
    // levels_ only now.
    ChangeSkybox();
    ChangeMusic();
}

bool GameBrain::ClearAndLoadLevel(int i) {
    restarted_ = false;
    // After level 20 of 20 the number is 21 and the index 20, which does not exist. NextWorld then
    // calls back here with index 0 of the list it picks; false says that level i itself was not
    // loaded.
    if (!levels_ || !levels_->CheckLevelExists(i)) {
        NextWorld();
        return false;
    }
    // The set is drawn before the old board leaves, so the leaving cells already use it.
    if (levelAnimationSet && animationSets && !animationSets->assetsList.empty())
        levelAnimationSet->held = animationSets->GetRandom();
    if (GridGenerator* board = gridGenerator_.get())
        if (const LevelImage* image = levels_->GetLevel(i)) board->ClearAndLoadLevel(*image);
    return true;
}

void GameBrain::CheckWinState() {
    // win_ lets a level be won once, however many checks follow while both pawns stay on their
    // goals.
    if (!redGoal_ || !blueGoal_ || win_) return;
    WinLevel();
    if (playerBusy) playerBusy->Raise();
}

void GameBrain::CheckWinStateSoon() {
    // Requests made while a check is pending share it.
    if (winCheckRoutine_) return;
    winCheckRoutine_ = StartRoutine(WinCheckNextFrame());
}

engine::Routine GameBrain::WinCheckNextFrame() {
    co_await engine::Wait::NextFrame();
    // Cleared before the check, so a request made during it can start a new routine.
    winCheckRoutine_ = 0;
    CheckWinState();
}

void GameBrain::ShowGuideCellsSoon() {
    // Unlike the win check, a new request replaces the pending one and starts the wait again.
    if (guideRoutine_) StopRoutine(guideRoutine_);
    guideRoutine_ = StartRoutine(GuideCellsNextFrame());
}

void GameBrain::CancelGuideCells() {
    if (guideRoutine_) StopRoutine(guideRoutine_);
    guideRoutine_ = 0;
}

engine::Routine GameBrain::GuideCellsNextFrame() {
    co_await engine::Wait::NextFrame();
    guideRoutine_ = 0;
    if (win_) co_return;
    if (GridGenerator* board = gridGenerator_.get()) board->ShowGuideCells();
}

void GameBrain::WinLevel() {
    win_ = true;
    if (winEvent) winEvent->Raise();
    int optimum = levels_ ? levels_->GetOptimumNumberOfSteps(LevelNumber() - 1) : 0;
    // With an optimum of 12, a win in 13 steps gets the ordinary sound and one in 12 the perfect
    // one.
    const engine::Ref<GameEvent>& sound = Steps() > optimum ? sfxWinEvent : sfxWinEventPerfect;
    if (sound) sound->Raise();
    // The won level and the palettes it earns reach the save file together, or not at all.
    engine::StoreTransaction together(GameStore(engine()));
    SaveLevel();
    // The next level is open and current before any message shows: however the player leaves
    // from here (a message closed, the menu, the window), the win has moved the game on.
    SaveLevelAdvance();
    engine::Ref<GameBrain> self(this);
    // Handed over as a callback when there are rewards to check; this method starts the pause
    // itself only without a user or a level list.
    auto pause = [self] {
        if (!self) return;
        // A level won again after a restart in the pause waits out one pause only.
        if (self->gloryRoutine_) self->StopRoutine(self->gloryRoutine_);
        self->gloryRoutine_ =
            self->StartRoutine(self->GloryRoundBeforeClearing(self->levelTransitionTime));
    };
    if (user && levels_)
        user->CheckAndGiveRewards(*levels_, LevelNumber(), pause);
    else
        pause();
}

engine::Routine GameBrain::GloryRoundBeforeClearing(float tTransition) {
    co_await engine::Wait::Seconds(tTransition);
    gloryRoutine_ = 0;
    // Raised before the load, which goes by it: after level 3 the number is 4 and index 3 is
    // loaded.
    if (currentLevelNumber) ++currentLevelNumber->value;
    ResetGameStats();
    SaveLevel();
    FinishedGloryRound();
}

void GameBrain::FinishedGloryRound() {
    ClearAndLoadLevel(LevelNumber() - 1);
}

void GameBrain::NextWorld() {
    // Every list entered below starts at its first level.
    if (currentLevelNumber) currentLevelNumber->value = 1;
    if (levels_ && levels_->bonusLevels && user && user->AccessToBonus(*levels_)) {
        // currentWorld stays as it is: the bonus of world 1 is still world 1. When a bonus list
        // with no bonus of its own runs out, the code below raises the index to 2.
        if (bonusWorld) bonusWorld->value = true;
        levels_ = levels_->bonusLevels;
        ClearAndLoadLevel(0);
        // A bonus world keeps the music of its world.
        ChangeSkybox();
        return;
    }
    if (bonusWorld) bonusWorld->value = false;
    if (currentWorld) ++currentWorld->value;
    int world = currentWorld ? currentWorld->value : 0;
    LevelsList* next = worlds ? worlds->At<LevelsList>(world) : nullptr;
    if (next) {
        levels_ = next;
        ClearAndLoadLevel(0);
    } else {
        NextWorldEnd();
    }
    // With no next world levels_ still holds the finished list, so its skybox and music stay.
    ChangeSkybox();
    ChangeMusic();
}

void GameBrain::NextWorldEnd() {
    // The last world is finished: the old board stays behind the closing message.
    const Language* language =
        user && user->selectedLanguage ? user->selectedLanguage->As<Language>() : nullptr;
    // Without a language the text is empty, but the message is still shown and its confirm still
    // leads to the menu.
    std::string text = language ? ClosingMessage(engine().Get<SaveLoadManager>(), *language) : "";
    engine::Ref<GameBrain> self(this);
    auto toMenu = [self] {
        if (self) self->GoToMenu();
    };
    if (showMessage)
        showMessage(text, toMenu);
    else
        toMenu();
}

void GameBrain::GoToMenu() const {
    if (changeScene)
        changeScene(menuSceneIndex);
    else
        engine().scenes().Load(menuSceneIndex);
}

void GameBrain::ChangeSkybox() {
    if (!levels_ || !levels_->worldSkybox || !skyboxMaterialChanger) return;
    skyboxMaterialChanger->ChangeMaterial(*levels_->worldSkybox);
}

void GameBrain::ChangeMusic() {
    if (!levels_ || !levels_->worldSoundtrack) return;
    // A soundtrack asset that is not a Sound leaves the music as it was.
    if (auto* sound = dynamic_cast<Sound*>(levels_->worldSoundtrack.get()))
        AudioManagerOf(engine()).PlayMusic(sound);
}

void GameBrain::ResetGameStats() {
    if (playerBusy) playerBusy->Raise();
    win_ = false;
    // With the goal flags down, a win check still pending from the old board finds nothing to win.
    redGoal_ = false;
    blueGoal_ = false;
    if (numberOfSteps) numberOfSteps->value = 0;
}

void GameBrain::RestartLevel() {
    ResetGameStats();
    const int i = LevelNumber() - 1;
    GridGenerator* board = gridGenerator_.get();
    const LevelImage* image =
        levels_ && levels_->CheckLevelExists(i) ? levels_->GetLevel(i) : nullptr;
    // Without a board or an image the ordinary load decides, and it may move on to the next world.
    if (!board || !image) {
        ClearAndLoadLevel(i);
        return;
    }
    // The same board again, quickly: no long pause, a short entrance, no title.
    restarted_ = true;
    if (levelAnimationSet) {
        if (restartAnimationSet)
            levelAnimationSet->held = restartAnimationSet;
        else if (animationSets && !animationSets->assetsList.empty())
            levelAnimationSet->held = animationSets->GetRandom();
    }
    // Goes straight to the board: this class's own ClearAndLoadLevel would clear restarted_ and
    // draw another animation set.
    board->ClearAndLoadLevel(*image, restartTransitionTime);
}

void GameBrain::AddPlayerStepCount() {
    if (numberOfSteps) ++numberOfSteps->value;
}

}  // namespace tandem
