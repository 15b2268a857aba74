/*
 * Adds up the player's results over all worlds and palettes and puts them into the closing
 * message. CountGameTotals walks the kit's lists and lets CountWorld add each main or bonus world
 * to the same totals. A list the kit lacks leaves its counts at 0.
 */
#include "progress/game_totals.hpp"

#include <string>
#include <vector>

#include "colors/color_palette.hpp"
#include "core/data_assets_list.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"
#include "localization/placeholders.hpp"
#include "progress/levels_list.hpp"
#include "progress/palettes_list.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "progress/user_settings.hpp"

namespace tandem {
namespace {

void CountWorld(SaveLoadManager& saves, const LevelsList& world, GameTotals& totals) {
    std::vector<int> steps = saves.LoadWorldLevelsSteps(world);
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        ++totals.levels;
        int n = steps[static_cast<size_t>(i)];
        // A step count of 0 or less means the level is not won. Steps of 0, 5 and 9 against
        // optimums of 4, 5 and 7 add three levels, two won and one perfect.
        if (n <= 0) continue;
        ++totals.levelsWon;
        if (n <= world.GetOptimumNumberOfSteps(i)) ++totals.perfectLevels;
    }
}

}  // namespace

GameTotals CountGameTotals(SaveLoadManager& saves) {
    GameTotals totals;
    const ProgressKit& kit = saves.kit();
    if (kit.worlds)
        for (const auto& asset : kit.worlds->assetsList) {
            const auto* world = dynamic_cast<const LevelsList*>(asset.get());
            if (!world) continue;
            CountWorld(saves, *world, totals);
            // Bonus levels count whether or not the player has opened them, so a locked bonus
            // world still raises the number of levels.
            if (world->bonusLevels) CountWorld(saves, *world->bonusLevels, totals);
        }
    if (kit.allColors)
        for (const auto& palette : kit.allColors->allColors) {
            if (!palette) continue;
            // Without user settings nothing is owned, so special-date palettes are left out. With
            // eight ordinary palettes and two gifts, one of them given, the total is nine.
            bool owned = kit.userSettings && kit.userSettings->PaletteIsOwned(palette->name());
            // A gift of a special date counts once given, as the palettes page lists it: play
            // alone can never earn it.
            if (palette->paletteData.onSpecialDate && !owned) continue;
            ++totals.palettes;
            if (owned) ++totals.palettesOwned;
        }
    return totals;
}

std::string ClosingMessage(SaveLoadManager& saves, const Language& language) {
    const UserSettings* user = saves.kit().userSettings.get();
    const LocalizedTextObject* words = user ? user->localizedGameTotals.get() : nullptr;
    // Leaves before counting, so the stored steps are not loaded when there is no text to fill.
    if (!words) return language.thanksForPlaying;
    GameTotals t = CountGameTotals(saves);
    std::string line = FillPlaceholders(words->GetCorrespondingText(language.languageCode),
                                        {{"won", std::to_string(t.levelsWon)},
                                         {"levels", std::to_string(t.levels)},
                                         {"perfect", std::to_string(t.perfectLevels)},
                                         {"palettes", std::to_string(t.palettesOwned)},
                                         {"allPalettes", std::to_string(t.palettes)}});
    return language.thanksForPlaying + "\n\n" + line;
}

}  // namespace tandem
