#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "backend/desktop/sqlite_store.hpp"
#include "backend/headless/headless_runner.hpp"
#include "colors/color_palette.hpp"
#include "core/asset_holder.hpp"
#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/engine.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "localization/localization_manager.hpp"
#include "localization/localized_text_object.hpp"
#include "progress/levels_list.hpp"
#include "progress/palettes_list.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "progress/user_settings.hpp"
#include "support/temp_dir.hpp"

namespace tandem::testing {

// A headless run with a store in a real SQLite file, the shared progress assets, a stand-in for
// the scene's dialogue box that records the rewards announced, two languages and these worlds:
// Forest (20 levels, optimum 5 each, rewards Free at level 8, Done at the end, Perfect for a
// perfect world; bonus world ForestBonus of 10 levels whose completion reward is BonusDone) and
// Desert (8 levels, completion reward Sand).
struct ProgressScene {
    testing_support::TempDir dir;
    std::string savePath = dir.File("save.sqlite");
    engine::Engine engine;
    engine::HeadlessRunner runner{engine, 1.0f / 30};
    engine::SqliteStore& store =
        engine.Install<engine::KeyValueStore>(std::make_unique<engine::SqliteStore>(savePath));
    LanguageList& languages = engine.assets().Create<LanguageList>("Languages");
    ProgressKit& kit = CreateProgressKit(engine, &languages, nullptr, nullptr, nullptr);
    SaveLoadManager* manager = nullptr;
    // The last reward message announced, and what confirming it runs.
    std::string message;
    UserSettings::Action confirm;
    bool shown = false;
    LevelsList *forest = nullptr, *bonus = nullptr, *desert = nullptr;

    ProgressScene() {
        for (const char* abr : {"en", "he"}) {
            auto& l = engine.assets().Create<Language>(abr);
            l.languageCode = abr;
            languages.items.push_back(&l);
        }
        kit.currentLanguage->held = languages.items[0].get();
        auto& won = engine.assets().Create<LocalizedTextObject>("won");
        won.fallbackText = "New palette:";
        kit.userSettings->localizedWonNewColor = &won;
        for (const char* name :
             {"Original", "Night", "Free", "Done", "Perfect", "BonusDone", "Sand", "Gift"})
            Palette(name);
        Palette("Gift")->paletteData.onSpecialDate = true;
        forest = &World("Forest", 20);
        bonus = &World("ForestBonus", 10);
        bonus->bonusWorld = true;
        forest->bonusLevels = bonus;
        desert = &World("Desert", 8);
        Reward(forest->freeColorReward, "Free", *forest);
        Reward(forest->completionColorReward, "Done", *forest);
        Reward(forest->perfectScoreColorReward, "Perfect", *forest);
        Reward(bonus->completionColorReward, "BonusDone", *bonus);
        Reward(desert->completionColorReward, "Sand", *desert);
        kit.worlds->assetsList = {engine::Ref<engine::Asset>(forest),
                                  engine::Ref<engine::Asset>(desert)};

        engine::Engine::ConstructionScope scope(engine);
        engine.Get<LocalizationManager>().currentLanguage = kit.currentLanguage;
        kit.userSettings->AnnounceRewardsWith(
            engine.CreateObject("Announcer"),
            [this](const ColorPalette&, const std::string& text, UserSettings::Action onConfirm) {
                message = text;
                confirm = std::move(onConfirm);
                shown = true;
            });
        manager = &InstallSaveLoadManager(engine, kit);
    }

    ColorPalette* Palette(const std::string& name) {
        if (auto* p = engine.assets().Find<ColorPalette>(name)) return p;
        auto& p = engine.assets().Create<ColorPalette>(name);
        auto& title = engine.assets().Create<LocalizedTextObject>("title_" + name);
        title.fallbackText = name;
        p.paletteName = &title;
        kit.allColors->allColors.push_back(&p);
        return &p;
    }
    void Reward(engine::Ref<ColorPalette>& field, const std::string& name, LevelsList& world) {
        field = Palette(name);
        field->paletteData.associatedWorld = &world;
    }
    LevelsList& World(const std::string& key, int levels) {
        auto& world = engine.assets().Create<LevelsList>("world_" + key);
        auto& title = engine.assets().Create<LocalizedTextObject>("title_" + key);
        title.fallbackText = key;
        world.worldTitle = &title;
        for (int i = 1; i <= levels; ++i) {
            auto& level = engine.assets().Create<Level>(key + "_level" + std::to_string(i));
            level.optimumNumOfSteps = 5;
            world.AddLevel(level);
        }
        return world;
    }

    // Plays level `level` of the main world `worldIndex` (of its bonus world with `inBonus`) to
    // a win in `steps`, saves, then advances and saves again as the level flow does.
    void Win(int worldIndex, int level, int steps, bool inBonus = false) {
        kit.currentWorld->value = worldIndex;
        kit.bonusWorld->value = inBonus;
        kit.currentLevel->value = level;
        kit.levelStepsCount->value = steps;
        manager->SaveLevel();
        kit.currentLevel->value = level + 1;
        kit.levelStepsCount->value = 0;
        if (level < manager->WorldInPlay()->GetNumberOfLevels()) manager->SaveLevel();
    }
    void WinAll(LevelsList& world, int worldIndex, int steps, bool inBonus = false) {
        for (int n = 1; n <= world.GetNumberOfLevels(); ++n) Win(worldIndex, n, steps, inBonus);
    }
    // Confirms the message shown, with time for a box to fade in and out around it.
    void Press() {
        runner.AdvanceSeconds(0.9f);
        shown = false;
        UserSettings::Action onConfirm = std::move(confirm);
        confirm = nullptr;
        if (onConfirm) onConfirm();
        runner.AdvanceSeconds(0.9f);
    }
    bool MessageShown() const { return shown; }

    // Every row of the file, read with SQLite itself: key -> "integer 3" / "text {...}".
    std::map<std::string, std::string> FileRows() const {
        std::map<std::string, std::string> rows;
        sqlite3* db = nullptr;
        // This is a connection separate from the store's, so it sees only committed rows.
        // Read-only mode does not create a missing file; the open then fails, stmt stays null and
        // the result is an empty map.
        sqlite3_open_v2(savePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        // typeof keeps the stored type visible, so the integer 1 and the text "1" give different
        // results.
        sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM tandem_store", -1, &stmt,
                           nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))) + " " +
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }
};

}  // namespace tandem::testing
