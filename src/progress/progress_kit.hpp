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
class AssetHolder;
class BoolValue;
class IntValue;
class LanguageList;
class Vector2Value;
class ColorLabel;
class PalettesList;
class UserSettings;

// The shared assets through which progress, options and palettes meet the level flow, the
// screens and the audio: created once per run (CreateProgressKit) and found by their names.
struct ProgressKit : engine::Asset {
    engine::Ref<IntValue> inputType, musicOn, sfxOn;
    engine::Ref<Vector2Value> fourButtonBoxPosition;
    engine::Ref<IntValue> furthestWorldReached, furthestLevelInThisWorld, currentWorld,
        currentLevel;
    engine::Ref<BoolValue> bonusWorld;
    engine::Ref<IntValue> levelStepsCount;
    engine::Ref<DataAssetsList> worlds;
    engine::Ref<LanguageList> languages;
    engine::Ref<AssetHolder> currentLanguage;
    // Holds the equipped ColorPalette.
    engine::Ref<AssetHolder> equippedPalette;
    engine::Ref<UserSettings> userSettings;
    engine::Ref<PalettesList> allColors;
    engine::Ref<GameEvent> settingsUpdated, gameDataUpdated, localizeLanguage;
    // Every colour label by name.
    std::map<std::string, engine::Ref<ColorLabel>, std::less<>> labels;

    ColorLabel* Label(std::string_view name) const;
};

// Creates the kit and its assets under fixed names ("CurrentWorld", "currentLevel", "bonusWorld",
// "Input", "Music", "SFX", "BoxPosition", "FurthestWorldReached", "FurthestLevelInThisWorld",
// "LevelStepsCount", "Worlds", "UserSettings", "PalettesList", "EquippedPalette",
// "SettingsUpdated", "GameDataUpdated"). The language list, the current-language holder, the
// language event and the step count are the caller's when it has them already (null: made here).
ProgressKit& CreateProgressKit(engine::Engine& engine, LanguageList* languages,
                               AssetHolder* currentLanguage, GameEvent* localizeLanguage,
                               IntValue* stepCount);

}  // namespace tandem
