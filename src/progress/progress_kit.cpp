/*
 * Creates or adopts the shared values, lists and events that hold progress and options, and hands
 * them to a save manager. CreateProgressKit fills the kit and points the user settings at the same
 * holders, so both see one equipped palette and one language. Wire then copies the kit's
 * references into a SaveLoadManager, after which a value the manager loads is visible through the
 * kit too. Wire copies what the references hold at that moment, so the kit has to be complete
 * first.
 */
#include "progress/progress_kit.hpp"

#include "colors/s_color_label.hpp"
#include "core/data_assets_list.hpp"
#include "core/game_event.hpp"
#include "core/realtime_s_object.hpp"
#include "core/s_bool.hpp"
#include "core/s_int.hpp"
#include "core/s_vector2.hpp"
#include "engine/engine.hpp"
#include "localization/s_language_list.hpp"
#include "progress/s_palettes_list.hpp"
#include "progress/s_user_settings.hpp"
#include "progress/save_load_manager.hpp"

namespace tandem {

S_ColorLabel* ProgressKit::Label(std::string_view name) const {
    // The map's std::less<> comparator lets find take the string_view directly, without building a
    // std::string.
    auto it = labels.find(name);
    return it == labels.end() ? nullptr : it->second.get();
}

// The equipped palette has no reference of its own here: the manager reaches it through
// userSettings->selectedPalette.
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

ProgressKit& CreateProgressKit(engine::Engine& engine, SLanguageList* languages,
                               RealtimeSObject* currentLanguage, GameEvent* localizeLanguage,
                               SInt* stepCount) {
    engine::Assets& a = engine.assets();
    auto& kit = a.Create<ProgressKit>("ProgressKit");
    auto integer = [&](const char* name, int value) {
        // An option a scene made before the kit (the audio's Music and SFX) is taken as it is.
        if (auto* made = a.Find<SInt>(name)) return engine::Ref<SInt>(made);
        // The default applies only to a newly made asset; if "Music" already exists with 0, it
        // stays 0.
        auto& v = a.Create<SInt>(name);
        v.value = value;
        return engine::Ref<SInt>(&v);
    };
    kit.inputType = integer("Input", 2);
    kit.MusicOn = integer("Music", 1);
    kit.SFXOn = integer("SFX", 1);
    kit.fourButtonBoxPosition = &a.Create<SVector2>("BoxPosition");
    kit.FurthestWorldReached = integer("FurthestWorldReached", 0);
    // Levels count from 1 while worlds count from 0, hence the different defaults; ClearSave
    // resets to these same values.
    kit.FurthestLevelInThisWorld = integer("FurthestLevelInThisWorld", 1);
    kit.CurrentWorld = integer("CurrentWorld", 0);
    kit.currentLevel = integer("currentLevel", 1);
    kit.bonusWorld = &a.Create<SBool>("bonusWorld");
    // Sharing the caller's counter lets SaveLevel read the steps that the caller counts.
    kit.LevelStepsCount = stepCount ? engine::Ref<SInt>(stepCount) : integer("LevelStepsCount", 0);
    kit.Worlds = &a.Create<DataAssetsList>("Worlds");
    kit.Languages = languages ? languages : &a.Create<SLanguageList>("LanguageList");
    kit.currentLanguage =
        currentLanguage ? currentLanguage : &a.Create<RealtimeSObject>("CurrentLanguage");
    kit.equippedPalette = &a.Create<RealtimeSObject>("EquippedPalette");
    kit.allColors = &a.Create<S_PalettesList>("PalettesList");
    auto& settings = a.Create<S_UserSettings>("UserSettings");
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
