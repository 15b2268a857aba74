/*
 * Keeps the lists of palettes the player owns and decides which palettes a won level or a special
 * date adds to them. A grant runs in a fixed order: pick the candidates, add and save them inside
 * one store transaction, then announce what was new through the announcer a scene has wired.
 * Without a live announcer the flow continues at once, so callers waiting on a callback are not
 * left hanging. Past rewards and bonus access are worked out again from stored progress on each
 * call.
 */
#include "progress/user_settings.hpp"

#include <algorithm>
#include <memory>

#include "colors/color_palette.hpp"
#include "core/asset_holder.hpp"
#include "core/data_assets_list.hpp"
#include "engine/engine.hpp"
#include "engine/storage/key_value_store.hpp"
#include "localization/language.hpp"
#include "localization/localization_manager.hpp"
#include "localization/localized_text_object.hpp"
#include "progress/date_time_checker.hpp"
#include "progress/levels_list.hpp"
#include "progress/palettes_list.hpp"
#include "progress/save_load_manager.hpp"
#include "progress/stored_values.hpp"

namespace tandem {
namespace {

bool Holds(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// `left` with the names of `right` it lacks appended, in order.
void Union(std::vector<std::string>& left, const std::vector<std::string>& right) {
    // Each name is checked against the growing list, so a name repeated in `right` is also added
    // only once.
    for (const std::string& name : right)
        if (!Holds(left, name)) left.push_back(name);
}

}  // namespace

bool UserSettings::AddPaletteToOwned(const std::string& paletteName, bool specialColor) {
    std::vector<std::string>& list = specialColor ? specialColors : ownedColors;
    // A duplicate leaves before the save below, so a false result also means nothing was written.
    if (Holds(list, paletteName)) return false;
    list.push_back(paletteName);
    if (engine::Engine* e = engine()) e->Get<SaveLoadManager>().SaveOwnedColors();
    return true;
}

bool UserSettings::PaletteIsOwned(std::string_view paletteName) const {
    return Holds(ownedColors, paletteName) || Holds(specialColors, paletteName);
}

bool UserSettings::PaletteIsEquipped(std::string_view paletteName) const {
    ColorPalette* equipped = selectedPalette ? selectedPalette->As<ColorPalette>() : nullptr;
    return equipped && equipped->name() == paletteName;
}

int UserSettings::GetIndexOfEquippedPalette(
    const std::vector<engine::Ref<ColorPalette>>& palettes) const {
    ColorPalette* equipped = selectedPalette ? selectedPalette->As<ColorPalette>() : nullptr;
    auto indexOf = [&](std::string_view name) {
        for (size_t i = 0; i < palettes.size(); ++i)
            if (palettes[i] && palettes[i]->name() == name) return static_cast<int>(i);
        return -1;
    };
    if (equipped)
        if (int i = indexOf(equipped->name()); i >= 0) return i;
    // Also gives -1 when the list has no palette named "Original", so callers must be ready for a
    // negative index.
    return indexOf("Original");
}

void UserSettings::EquipPalette(ColorPalette& newColorPalette) {
    // Without a holder the palette still recolours the targets, but nothing records it and
    // PaletteIsEquipped will not report it.
    if (selectedPalette) selectedPalette->held = &newColorPalette;
    newColorPalette.Recolor();
}

std::string UserSettings::RewardMessage(const ColorPalette& palette) const {
    Language* lang = nullptr;
    if (engine::Engine* e = engine()) lang = e->Get<LocalizationManager>().GetLanguage();
    // The selected language asset is only a fallback, for when there is no engine or its manager
    // has no language; with neither, the texts are asked for with an empty code.
    if (!lang && selectedLanguage) lang = selectedLanguage->As<Language>();
    std::string abr = lang ? lang->languageCode : "";
    std::string won = localizedWonNewColor ? localizedWonNewColor->GetCorrespondingText(abr) : "";
    std::string name =
        palette.paletteName ? palette.paletteName->GetCorrespondingText(abr) : palette.name();
    return won + " \"" + name + "\"";
}

void UserSettings::AnnounceRewardsWith(engine::SceneObject& host, Announcer announcer) {
    announcerHost_ = &host;
    announcer_ = std::move(announcer);
}

void UserSettings::AnnounceReward(const ColorPalette& palette, Action onConfirm) const {
    // The announcer may use objects of its scene, so it is called only while the host reference
    // still holds.
    if (!announcerHost_ || !announcer_) {
        // Nothing to confirm in: go on as if the player had confirmed.
        if (onConfirm) onConfirm();
        return;
    }
    announcer_(palette, RewardMessage(palette), std::move(onConfirm));
}

void UserSettings::CheckAndGiveRewards(const LevelsList& currentWorld, int currentLevel,
                                       Action callback) {
    const bool last = currentLevel == currentWorld.GetNumberOfLevels();
    ColorPalette* levelReward = nullptr;
    // The last level is tested first, so in a world of exactly kFreeRewardLevel levels winning
    // that level earns the completion palette and not the free one.
    if (last)
        levelReward = currentWorld.completionColorReward.get();
    else if (currentLevel == LevelsList::kFreeRewardLevel && !currentWorld.bonusWorld)
        levelReward = currentWorld.freeColorReward.get();
    ColorPalette* perfect = nullptr;
    if (last && currentWorld.perfectScoreColorReward && currentWorld.HasPerfectScore())
        perfect = currentWorld.perfectScoreColorReward.get();

    // Both palettes are granted (and saved, in one write) before anything is shown, so a game
    // closed while a message is up keeps what the win earned.
    std::vector<ColorPalette*> gained;
    {
        std::unique_ptr<engine::StoreTransaction> together;
        if (engine::Engine* e = engine())
            together = std::make_unique<engine::StoreTransaction>(GameStore(*e));
        // If both rewards are the same palette, the second call finds it already in the list, so
        // it is granted and announced once.
        for (ColorPalette* p : {levelReward, perfect})
            if (p && AddPaletteToOwned(p->name(), false)) gained.push_back(p);
    }
    if (gained.empty()) {
        if (callback) callback();
        return;
    }
    if (gained.size() == 1) {
        AnnounceReward(*gained[0], std::move(callback));
        return;
    }
    engine::Ref<ColorPalette> second = gained[1];
    // The confirm can come much later, so the lambda holds references and tests them; if either is
    // gone the second message is skipped but the callback still runs.
    engine::Ref<UserSettings> self(this);
    AnnounceReward(*gained[0], [self, second, callback] {
        if (self && second)
            self->AnnounceReward(*second, callback);
        else if (callback)
            callback();
    });
}

std::vector<std::string> UserSettings::GetWorldPastRewards() const {
    std::vector<std::string> result =
        allColors ? allColors->GetStartingPalettes() : std::vector<std::string>{};
    if (!allWorlds || !engine()) return result;
    const engine::KeyValueStore& store = GameStore(*engine());
    for (const auto& asset : allWorlds->assetsList) {
        auto* world = dynamic_cast<LevelsList*>(asset.get());
        if (!world) continue;
        int reached = StoredInt(store, world->FallbackWorldTitle(), 0);
        // Worlds are taken to open in list order: the first one with nothing reached ends the
        // walk, and its bonus world is not looked at either.
        if (reached == 0) break;
        Union(result, world->GetPastRewardsList(reached));
        if (LevelsList* bonus = world->bonusLevels.get()) {
            int bonusReached = StoredInt(store, bonus->FallbackWorldTitle(), 0);
            // An unopened bonus world is merely skipped, since the next main world can be open
            // without it.
            if (bonusReached != 0) Union(result, bonus->GetPastRewardsList(bonusReached));
        }
    }
    return result;
}

bool UserSettings::AccessToBonus(const LevelsList& world) const {
    constexpr int kCount = LevelsList::kLevelsOpeningBonus;
    // The loop below reads the first kCount step counts, so a shorter world must be refused here.
    if (!engine() || world.GetNumberOfLevels() < kCount) return false;
    std::vector<int> steps = engine()->Get<SaveLoadManager>().LoadWorldLevelsSteps(world);
    // A count of 0 means reached but not won, so it fails although it is below the optimum. With
    // an optimum of 5, counts 1 to 5 pass and 6 fails.
    for (int i = 0; i < kCount; ++i)
        if (steps[static_cast<size_t>(i)] == 0 ||
            steps[static_cast<size_t>(i)] > world.GetOptimumNumberOfSteps(i))
            return false;
    return true;
}

void UserSettings::CheckSpecialColorRewards() {
    if (!engine()) return;
    engine::Ref<UserSettings> self(this);
    // The answer arrives on a later frame, when these settings may be gone, hence the reference
    // tested inside.
    engine()->Get<DateTimeChecker>().GetDayOfYear([self](int day, int year) {
        if (self) self->CheckForSpecialColorReward(day, year);
    });
}

void UserSettings::CheckForSpecialColorReward(int numberOfDay, int year) {
    if (!allColors) return;
    std::vector<std::string> names = allColors->GetColorsOnSpecialDate(numberOfDay, year);
    if (names.empty()) return;
    bool anyNew = false;
    {
        std::unique_ptr<engine::StoreTransaction> together;
        if (engine::Engine* e = engine())
            together = std::make_unique<engine::StoreTransaction>(GameStore(*e));
        // The call stands left of the || so that it runs for every name; the other way round, the
        // names after the first new one would never be added.
        for (const std::string& name : names) anyNew = AddPaletteToOwned(name, true) || anyNew;
        // AddPaletteToOwned saves only the owned list, so the special list is written here, once
        // for all the names and inside the same transaction.
        if (engine::Engine* e = engine()) e->Get<SaveLoadManager>().SaveSpecialColors();
    }
    // However many names were new, at most one message is shown, for the last entry of the special
    // list, and nothing waits on its confirm.
    if (!anyNew || specialColors.empty()) return;
    if (ColorPalette* palette = allColors->GetPaletteByName(specialColors.back()))
        AnnounceReward(*palette, nullptr);
}

}  // namespace tandem
