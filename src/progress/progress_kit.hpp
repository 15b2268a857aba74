#pragma once

#include <map>
#include <string>

#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace engine {
class Engine;
}

namespace tandem {

class DataAssetsList;
class GameEvent;
class LocalizedTextObject;
class RealtimeSObject;
class SBool;
class SInt;
class SLanguageList;
class SVector2;
class S_ColorLabel;
class S_PalettesList;
class S_UserSettings;
class SaveLoadManager;

// The shared assets through which progress, options and palettes meet the level flow, the
// screens and the audio: created once per run (CreateProgressKit) and found by their names.
struct ProgressKit : engine::Asset {
    engine::Ref<SInt> inputType, MusicOn, SFXOn;
    engine::Ref<SVector2> fourButtonBoxPosition;
    engine::Ref<SInt> FurthestWorldReached, FurthestLevelInThisWorld, CurrentWorld, currentLevel;
    engine::Ref<SBool> bonusWorld;
    engine::Ref<SInt> LevelStepsCount;
    engine::Ref<DataAssetsList> Worlds;
    engine::Ref<SLanguageList> Languages;
    engine::Ref<RealtimeSObject> currentLanguage;
    // Holds the equipped S_ColorPalette.
    engine::Ref<RealtimeSObject> equippedPalette;
    engine::Ref<S_UserSettings> userSettings;
    engine::Ref<S_PalettesList> allColors;
    engine::Ref<GameEvent> SettingsUpdated, GameDataUpdated, localizeLanguage;
    // Every colour label by name.
    std::map<std::string, engine::Ref<S_ColorLabel>, std::less<>> labels;

    S_ColorLabel* Label(std::string_view name) const;
    // Sets every reference of a manager to these assets.
    void Wire(SaveLoadManager& manager) const;
};

// Creates the kit and its assets under fixed names ("CurrentWorld", "currentLevel", "bonusWorld",
// "Input", "Music", "SFX", "BoxPosition", "FurthestWorldReached", "FurthestLevelInThisWorld",
// "LevelStepsCount", "Worlds", "UserSettings", "PalettesList", "EquippedPalette",
// "SettingsUpdated", "GameDataUpdated"). The language list, the current-language holder, the
// language event and the step count are the caller's when it has them already (null: made here).
ProgressKit& CreateProgressKit(engine::Engine& engine, SLanguageList* languages,
                               RealtimeSObject* currentLanguage, GameEvent* localizeLanguage,
                               SInt* stepCount);

}  // namespace tandem
