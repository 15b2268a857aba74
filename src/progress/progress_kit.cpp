/*
 * Builds the set of shared assets that the save manager loads into and saves from. The assets
 * belong to the engine's asset store and the kit refers to them, so code that finds one by name
 * sees the same object as code that goes through the kit. Parts handed in by the caller are used
 * in place of new ones, and the user settings are wired to the kit's own holders and lists. The
 * colour labels are not filled here.
 */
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
#include "progress/user_settings.hpp"

namespace tandem {

ColorLabel* ProgressKit::Label(std::string_view name) const {
    auto it = labels.find(name);
    return it == labels.end() ? nullptr : it->second.get();
}

ProgressKit& CreateProgressKit(engine::Engine& engine, LanguageList* languages,
                               AssetHolder* currentLanguage, GameEvent* localizeLanguage,
                               IntValue* stepCount) {
    engine::Assets& a = engine.assets();
    auto& kit = a.Create<ProgressKit>("ProgressKit");
    // Gives the kit an integer by name, reusing one that exists already. A reused one keeps its
    // present value, so the start value given here applies to newly made ones.
    auto integer = [&](const char* name, int value) {
        // An option a scene made before the kit (the audio's Music and SFX) is taken as it is.
        if (auto* made = a.Find<IntValue>(name)) return engine::Ref<IntValue>(made);
        auto& v = a.Create<IntValue>(name);
        v.value = value;
        return engine::Ref<IntValue>(&v);
    };
    kit.inputType = integer("Input", 2);
    kit.musicOn = integer("Music", 1);
    kit.sfxOn = integer("SFX", 1);
    kit.fourButtonBoxPosition = &a.Create<Vector2Value>("BoxPosition");
    kit.furthestWorldReached = integer("FurthestWorldReached", 0);
    kit.furthestLevelInThisWorld = integer("FurthestLevelInThisWorld", 1);
    kit.currentWorld = integer("CurrentWorld", 0);
    kit.currentLevel = integer("currentLevel", 1);
    kit.bonusWorld = &a.Create<BoolValue>("bonusWorld");
    // The caller's step counter keeps its own name and value; "LevelStepsCount" is looked up or
    // made when none is passed.
    kit.levelStepsCount =
        stepCount ? engine::Ref<IntValue>(stepCount) : integer("LevelStepsCount", 0);
    kit.worlds = &a.Create<DataAssetsList>("Worlds");
    kit.languages = languages ? languages : &a.Create<LanguageList>("LanguageList");
    kit.currentLanguage =
        currentLanguage ? currentLanguage : &a.Create<AssetHolder>("CurrentLanguage");
    kit.equippedPalette = &a.Create<AssetHolder>("EquippedPalette");
    kit.allColors = &a.Create<PalettesList>("PalettesList");
    auto& settings = a.Create<UserSettings>("UserSettings");
    // These four must be the same objects the kit holds, so that a palette equipped through the
    // settings is the one the save manager stores.
    settings.selectedLanguage = kit.currentLanguage;
    settings.selectedPalette = kit.equippedPalette;
    settings.allWorlds = kit.worlds;
    settings.allColors = kit.allColors;
    kit.userSettings = &settings;
    kit.settingsUpdated = &a.Create<GameEvent>("SettingsUpdated");
    kit.gameDataUpdated = &a.Create<GameEvent>("GameDataUpdated");
    kit.localizeLanguage =
        localizeLanguage ? localizeLanguage : &a.Create<GameEvent>("localizeLanguage");
    return kit;
}

}  // namespace tandem
