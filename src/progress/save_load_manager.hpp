#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "engine/subsystem.hpp"
#include "progress/progress_kit.hpp"

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace tandem {

class LevelsList;

// Owns every key of the store: loads options, progress, language and palettes into the shared
// assets of the kit when the home screen starts and writes them back when they change. One
// manager serves the whole run: an engine subsystem (engine.Get<SaveLoadManager>()), installed
// for the run's kit by InstallSaveLoadManager.
//
// Stored values the game did not write (a broken list, a string where an integer belongs, an
// index outside its list) load as their default with one warning naming the key and stay stored
// until the game writes that key again.
class SaveLoadManager : public engine::Subsystem {
  public:
    static constexpr std::string_view kSpawnedWarning =
        "The SaveLoad Manager was not in this scene, one was created, but missing all the "
        "references";
    static constexpr std::string_view kBadLanguage = "Something is wrong with the language";
    static constexpr std::string_view kReset = "Reset saved data!";

    // The manager of `kit`'s assets.
    SaveLoadManager(engine::Engine& engine, ProgressKit& kit);
    // What engine.Get makes when nothing installed a manager: one of the run's kit (the
    // "ProgressKit" asset) or, with none, of an empty kit of its own, with a warning.
    explicit SaveLoadManager(engine::Engine& engine);

    ProgressKit& kit() const { return kit_; }

    // The input schemes as the "Input" key stores them.
    static constexpr int kTapScheme = 0, kSwipeScheme = 1, kFourKeysScheme = 2;
    // The scheme of a player who has chosen none: swipes on a device played mainly by touch,
    // the four-key box (and the keyboard) elsewhere. A stored choice always wins.
    int DefaultInputScheme() const;

    void StartSaveLoadManager();
    void LoadOptions();
    void LoadWorldLevelsData();
    void LoadLanguage();
    void LoadColorsData();

    void SaveOptions();
    // Saves the level in play: its steps, the world's furthest and current level, the recent and
    // furthest world and the bonus flag, in one transaction. To keep the palettes a win earns in
    // the same transaction, wrap SaveLevel and CheckAndGiveRewards in one StoreTransaction on
    // store(): both nest.
    //
    // Another game left open on the same store may have saved further meanwhile: inside the
    // transaction the store holds what the file holds now, and progress never goes back (the
    // furthest world and level only grow, a level's best step count only gets better, and a
    // count of 0, reached, never replaces a win). The current world and level are this game's.
    void SaveLevel();
    // Saves the level after the one in play as reached and current, with no steps of its own: a
    // won level's advance, kept before anything is shown, however the player leaves after. Past
    // a main world's last level it opens the next main world too.
    void SaveLevelAdvance();
    void SaveLanguage();
    // The palette lists only grow: what the store holds now is kept beside this game's list.
    void SaveOwnedColors();
    void SaveSpecialColors();
    void SaveCurrentColor();

    int LevelsPassed(const std::string& worldname);
    // The first steps' lessons the player has seen, one bit each (key "TipsSeen"; a store from
    // before the lessons has none seen). Seeing one adds its bits to the stored ones.
    int TipsSeen();
    void SaveTipsSeen(int tips);
    int CurrentLevel(const std::string& worldname);
    int LoadNumberOfSteps(const std::string& worldName, int levelNumber);
    // Hints used on a level, stored under the key of its steps followed by "Hints"
    // ("Meadow3Hints"); a store without the key (older ones) has used none. Hints change no
    // reward.
    int LoadHintsUsed(const std::string& worldName, int levelNumber);
    // One more hint used on the level in play.
    void CountHintUsed();
    std::vector<int> LoadWorldLevelsSteps(const LevelsList& world);
    // True once the player has won a level ("RecentWorld" is stored).
    bool CheckPlayedPreviously();
    void ClearSave();

    // The world in play: the main world at CurrentWorld, or its bonus world while bonusWorld.
    LevelsList* WorldInPlay() const;
    // The main or bonus world whose key name is `keyName`, or null.
    LevelsList* WorldNamed(const std::string& keyName) const;
    engine::KeyValueStore& store() const;

  private:
    // SaveLevel for level `level` of the world in play, counting `steps`.
    void SaveLevelAt(int level, int steps);

    engine::Engine& engine_;
    std::unique_ptr<ProgressKit> ownKit_;  // only when the run has no kit
    ProgressKit& kit_;
};

// The run's manager, made for `kit` unless one already serves it.
SaveLoadManager& InstallSaveLoadManager(engine::Engine& engine, ProgressKit& kit);

}  // namespace tandem
