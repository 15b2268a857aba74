#include "progress/progress_kit.hpp"

#include "colors/color_label.hpp"
#include "core/asset_holder.hpp"
#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/game_event.hpp"
#include "core/int_value.hpp"
#include "core/vector2_value.hpp"
#include "engine/engine.hpp"
#include "localization/language_list.hpp"
#include "progress/palettes_list.hpp"
#include "progress/save_load_manager.hpp"
#include "progress/user_settings.hpp"

namespace tandem {

ColorLabel* ProgressKit::Label(std::string_view name) const {
    auto it = labels.find(name);
    return it == labels.end() ? nullptr : it->second.get();
}

void ProgressKit::Wire(SaveLoadManager& m) const {
    m.userSettings = userSettings;
    m.allColors = allColors;
    m.inputType = inputType;
    m.fourButtonBoxPosition = fourButtonBoxPosition;
    m.MusicOn = MusicOn;
    m.SFXOn = SFXOn;
    m.currentLanguage = currentLanguage;
    m.FurthestWorldReached = FurthestWorldReached;
    m.FurthestLevelInThisWorld = FurthestLevelInThisWorld;
    m.CurrentWorld = CurrentWorld;
    m.currentLevel = currentLevel;
    m.bonusWorld = bonusWorld;
    m.LevelStepsCount = LevelStepsCount;
    m.Worlds = Worlds;
    m.Languages = Languages;
    m.SettingsUpdated = SettingsUpdated;
    m.GameDataUpdated = GameDataUpdated;
    m.localizeLanguage = localizeLanguage;
}

ProgressKit& CreateProgressKit(engine::Engine& engine, LanguageList* languages,
                               AssetHolder* currentLanguage, GameEvent* localizeLanguage,
                               IntValue* stepCount) {
    engine::Assets& a = engine.assets();
    auto& kit = a.Create<ProgressKit>("ProgressKit");
    auto integer = [&](const char* name, int value) {
        // An option a scene made before the kit (the audio's Music and SFX) is taken as it is.
        if (auto* made = a.Find<IntValue>(name)) return engine::Ref<IntValue>(made);
        auto& v = a.Create<IntValue>(name);
        v.value = value;
        return engine::Ref<IntValue>(&v);
    };
    kit.inputType = integer("Input", 2);
    kit.MusicOn = integer("Music", 1);
    kit.SFXOn = integer("SFX", 1);
    kit.fourButtonBoxPosition = &a.Create<Vector2Value>("BoxPosition");
    kit.FurthestWorldReached = integer("FurthestWorldReached", 0);
    kit.FurthestLevelInThisWorld = integer("FurthestLevelInThisWorld", 1);
    kit.CurrentWorld = integer("CurrentWorld", 0);
    kit.currentLevel = integer("currentLevel", 1);
    kit.bonusWorld = &a.Create<BoolValue>("bonusWorld");
    kit.LevelStepsCount =
        stepCount ? engine::Ref<IntValue>(stepCount) : integer("LevelStepsCount", 0);
    kit.Worlds = &a.Create<DataAssetsList>("Worlds");
    kit.Languages = languages ? languages : &a.Create<LanguageList>("LanguageList");
    kit.currentLanguage =
        currentLanguage ? currentLanguage : &a.Create<AssetHolder>("CurrentLanguage");
    kit.equippedPalette = &a.Create<AssetHolder>("EquippedPalette");
    kit.allColors = &a.Create<PalettesList>("PalettesList");
    auto& settings = a.Create<UserSettings>("UserSettings");
    settings.selectedLanguage = kit.currentLanguage;
    settings.selectedPalette = kit.equippedPalette;
    settings.allWorlds = kit.Worlds;
    settings.allColors = kit.allColors;
    kit.userSettings = &settings;
    kit.SettingsUpdated = &a.Create<GameEvent>("SettingsUpdated");
    kit.GameDataUpdated = &a.Create<GameEvent>("GameDataUpdated");
    kit.localizeLanguage =
        localizeLanguage ? localizeLanguage : &a.Create<GameEvent>("localizeLanguage");
    return kit;
}

}  // namespace tandem
