/*
 * Moves progress, options, language and palettes between the key-value store and the kit's shared
 * variables. A start runs the four loaders in turn; those for options, world data and language
 * fill their variables first and raise their event last, so listeners see finished values. Stored
 * values outside their range are replaced by defaults with a warning. Progress is keyed by the
 * fallback title of the world in play, which is the bonus world while the bonus flag is set and
 * the world has one. Saves that depend on what is already stored read and write inside one
 * transaction.
 */
#include "progress/save_load_manager.hpp"

#include <algorithm>

#include "colors/color_palette.hpp"
#include "core/asset_holder.hpp"
#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/game_event.hpp"
#include "core/int_value.hpp"
#include "core/json_parse.hpp"
#include "core/list_wrapper.hpp"
#include "core/vector2_value.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/storage/key_value_store.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "localization/system_language.hpp"
#include "progress/levels_list.hpp"
#include "progress/palettes_list.hpp"
#include "progress/store_keys.hpp"
#include "progress/stored_values.hpp"
#include "progress/user_settings.hpp"

#include <nlohmann/json.hpp>

namespace tandem {
namespace {

// A stored index, or `fallback` (with a warning naming the key) when it lies outside 0..count-1.
int StoredIndex(const engine::KeyValueStore& store, std::string_view key, int count, int fallback) {
    // The fallback is not range checked, so a caller can pass -1 to learn that nothing usable was
    // stored. A missing key gives the fallback without a warning.
    int value = StoredInt(store, key, fallback);
    if (value >= 0 && value < count) return value;
    if (store.HasKey(key) && store.NoteUnusable(key))
        engine::Log::Warning("saved value \"" + std::string(key) + "\" = " + std::to_string(value) +
                             " is outside its list; using " + std::to_string(fallback));
    return fallback;
}

// A stored level number of a world of `levels` levels, or 1 (with a warning) when outside it.
// One past the last level is the mark of a finished world (the level flow saves the advance).
int StoredLevelNumber(const engine::KeyValueStore& store, const std::string& key, int levels) {
    int value = StoredInt(store, key, 1);
    // For a world of 10 levels, 1 to 11 are accepted, 11 meaning finished; 0 and 12 become 1.
    if (value >= 1 && value <= levels + 1) return value;
    if (store.NoteUnusable(key))
        engine::Log::Warning("saved value \"" + key + "\" = " + std::to_string(value) +
                             " is not a level of its world; using 1");
    return 1;
}

std::string VectorJson(engine::Vec2 v) {
    nlohmann::json j;
    j["x"] = v.x;
    j["y"] = v.y;
    return j.dump();
}

std::optional<engine::Vec2> ParseVector(const std::string& text) {
    JsonParse parse = ParseJsonText(text);
    if (!parse.json || !parse.json->is_object()) return std::nullopt;
    const nlohmann::json& j = *parse.json;
    auto x = j.find("x"), y = j.find("y");
    // Both members must be present and numeric; a half-readable position is refused whole, not
    // filled up with zeros.
    if (x == j.end() || y == j.end() || !x->is_number() || !y->is_number()) return std::nullopt;
    return engine::Vec2{x->get<float>(), y->get<float>()};
}

// Writes the palette list `items` under `key` with every name the store holds there now after
// them: another game on the same store may have saved palettes this one has not seen, and owned
// palettes only grow. Read and write are one transaction, so nothing comes between them.
void SaveGrowingList(engine::KeyValueStore& store, std::string_view key,
                     std::vector<std::string> items) {
    engine::StoreTransaction together(store);
    // The caller's names keep their order and come first: items A, C with B, A in the store are
    // saved as A, C, B. A name is therefore not removed by leaving it out of the items.
    for (const std::string& name : StoredList(store, key).value_or(std::vector<std::string>{}))
        if (std::find(items.begin(), items.end(), name) == items.end()) items.push_back(name);
    store.SetString(key, ListWrapper(items).ToJson());
}

// Takes its argument by value so the caller's list keeps its order. Comparing two such copies
// ignores order but still notices duplicates.
std::vector<std::string> SortedCopy(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

SaveLoadManager::SaveLoadManager(engine::Engine& engine, ProgressKit& kit)
    : engine_(engine), kit_(kit) {}

namespace {

// Prefers the kit already among the engine's assets. Otherwise `own` takes ownership of a bare
// kit, whose variables nobody has created; the manager's methods check each part for null for that
// reason.
ProgressKit& RunKitOrNew(engine::Engine& engine, std::unique_ptr<ProgressKit>& own) {
    if (auto* kit = engine.assets().Find<ProgressKit>("ProgressKit")) return *kit;
    engine::Log::Warning(SaveLoadManager::kSpawnedWarning);
    own = std::make_unique<ProgressKit>();
    return *own;
}

}  // namespace

// Binding kit_ may fill ownKit_, so ownKit_ has to be initialised first, which in C++ means
// declared first in the class.
SaveLoadManager::SaveLoadManager(engine::Engine& engine)
    : engine_(engine), kit_(RunKitOrNew(engine, ownKit_)) {}

SaveLoadManager& InstallSaveLoadManager(engine::Engine& engine, ProgressKit& kit) {
    // Installing again with the same kit returns the manager in place; a different kit gets a new
    // manager.
    if (auto* manager = engine.Find<SaveLoadManager>(); manager && &manager->kit() == &kit)
        return *manager;
    return engine.Install<SaveLoadManager>(std::make_unique<SaveLoadManager>(engine, kit));
}

engine::KeyValueStore& SaveLoadManager::store() const {
    return GameStore(engine_);
}

LevelsList* SaveLoadManager::WorldInPlay() const {
    if (!kit_.worlds || !kit_.currentWorld) return nullptr;
    auto* world = kit_.worlds->At<LevelsList>(kit_.currentWorld->value);
    // A set flag on a world without bonus levels falls through to the main world, which
    // LoadWorldLevelsData detects and corrects.
    if (world && kit_.bonusWorld && kit_.bonusWorld->value && world->bonusLevels)
        return world->bonusLevels.get();
    return world;
}

void SaveLoadManager::StartSaveLoadManager() {
    LoadOptions();
    LoadWorldLevelsData();
    LoadLanguage();
    LoadColorsData();
}

int SaveLoadManager::DefaultInputScheme() const {
    const engine::Input& input = engine_.Get<engine::Input>();
    // Used as the fallback when no input scheme is saved, so a saved choice wins over the kind of
    // screen.
    return input.hasTouchScreen() ? kSwipeScheme : kFourKeysScheme;
}

void SaveLoadManager::LoadOptions() {
    const engine::KeyValueStore& s = store();
    if (kit_.inputType)
        kit_.inputType->value = StoredInt(s, store_keys::kInput, DefaultInputScheme());
    if (kit_.musicOn) kit_.musicOn->value = StoredInt(s, store_keys::kMusic, 1);
    if (kit_.sfxOn) kit_.sfxOn->value = StoredInt(s, store_keys::kEffects, 1);
    if (kit_.fourButtonBoxPosition) {
        engine::Vec2 box{0, 0};
        // A position that was never saved gives (0, 0) quietly; one that is saved but unreadable
        // gives the same with a warning.
        if (s.HasKey(store_keys::kBoxPosition)) {
            auto text = s.GetString(store_keys::kBoxPosition);
            auto parsed = text ? ParseVector(*text) : std::nullopt;
            if (parsed)
                box = *parsed;
            else if (s.NoteUnusable(store_keys::kBoxPosition))
                engine::Log::Warning("saved value \"BoxPosition\" cannot be read; using (0, 0)");
        }
        kit_.fourButtonBoxPosition->value = box;
    }
    RaiseIfSet(kit_.settingsUpdated);
}

void SaveLoadManager::LoadWorldLevelsData() {
    const engine::KeyValueStore& s = store();
    const int worldCount = kit_.worlds ? static_cast<int>(kit_.worlds->assetsList.size()) : 0;
    if (kit_.furthestWorldReached)
        kit_.furthestWorldReached->value =
            StoredIndex(s, store_keys::kFarthestWorld, worldCount, 0);
    if (kit_.currentWorld)
        kit_.currentWorld->value = StoredIndex(s, store_keys::kRecentWorld, worldCount, 0);
    if (kit_.bonusWorld) kit_.bonusWorld->value = StoredInt(s, store_keys::kBonusWorld, 0) != 0;
    // Must follow the loading of the current world and the bonus flag, since WorldInPlay reads
    // both.
    LevelsList* world = WorldInPlay();
    // The flag is set but WorldInPlay returned a main world, so there is no bonus world to play.
    // Clearing the flag makes it agree with `world`, which is already the right one for the keys
    // below.
    if (kit_.bonusWorld && kit_.bonusWorld->value && world && !world->bonusWorld) {
        if (s.NoteUnusable(store_keys::kBonusWorld))
            engine::Log::Warning("saved value \"bonusWorld\" names a bonus world that world " +
                                 std::to_string(kit_.currentWorld ? kit_.currentWorld->value : 0) +
                                 " does not have; using its main world");
        kit_.bonusWorld->value = false;
    }
    if (world) {
        // Two numbers are kept per world: the level being played under WorldCurrentLevel(k), and
        // the furthest level under the bare title k.
        std::string k = world->FallbackWorldTitle();
        int levels = world->GetNumberOfLevels();
        if (kit_.currentLevel)
            kit_.currentLevel->value =
                StoredLevelNumber(s, store_keys::WorldCurrentLevel(k), levels);
        if (kit_.furthestLevelInThisWorld)
            kit_.furthestLevelInThisWorld->value = StoredLevelNumber(s, k, levels);
    } else {
        // Without a world there is no title to build keys from, so both numbers start at level 1.
        if (kit_.currentLevel) kit_.currentLevel->value = 1;
        if (kit_.furthestLevelInThisWorld) kit_.furthestLevelInThisWorld->value = 1;
    }
    RaiseIfSet(kit_.gameDataUpdated);
}

void SaveLoadManager::SaveLevel() {
    if (!kit_.currentLevel) {
        engine::Log::Warning("SaveLevel: the manager has no world or level to save");
        return;
    }
    SaveLevelAt(kit_.currentLevel->value, kit_.levelStepsCount ? kit_.levelStepsCount->value : 0);
}

void SaveLoadManager::SaveLevelAdvance() {
    if (!kit_.currentLevel) {
        engine::Log::Warning("SaveLevel: the manager has no world or level to save");
        return;
    }
    // Saves the next level with 0 steps, meaning not won. After level 10 of 10 this stores 11, the
    // mark of a finished world. The kit's own currentLevel is left as it is.
    SaveLevelAt(kit_.currentLevel->value + 1, 0);
}

void SaveLoadManager::SaveLevelAt(int level, int steps) {
    engine::KeyValueStore& s = store();
    LevelsList* world = WorldInPlay();
    if (!kit_.currentWorld || !world) {
        engine::Log::Warning("SaveLevel: the manager has no world or level to save");
        return;
    }
    // Covers the reads below as well as the writes, because whether a value may be raised depends
    // on what the store holds at that moment.
    engine::StoreTransaction together(s);
    // The furthest world never moves back, whatever the variable loaded at start says.
    int furthest = std::max(StoredInt(s, store_keys::kFarthestWorld, 0),
                            kit_.furthestWorldReached ? kit_.furthestWorldReached->value : 0);
    // A main world finished opens the next main world at once, whether or not its bonus world
    // comes first.
    const bool inBonus = kit_.bonusWorld && kit_.bonusWorld->value;
    const int worldCount = kit_.worlds ? static_cast<int>(kit_.worlds->assetsList.size()) : 0;
    int reached = kit_.currentWorld->value;
    // In world 2 of 5 with 10 levels, saving level 11 makes `reached` 3. In the last world, or in
    // a bonus world, it stays where it is.
    if (!inBonus && level > world->GetNumberOfLevels() && reached + 1 < worldCount) ++reached;
    // A store without the key gets it even while the furthest world is still 0, which the
    // comparison alone would skip.
    if (reached > furthest || !s.HasKey(store_keys::kFarthestWorld))
        s.SetInt(store_keys::kFarthestWorld, std::max(reached, furthest));
    if (kit_.furthestWorldReached) kit_.furthestWorldReached->value = std::max(reached, furthest);
    // Writing this key is also what makes CheckPlayedPreviously return true from now on.
    s.SetInt(store_keys::kRecentWorld, kit_.currentWorld->value);
    const std::string k = world->FallbackWorldTitle();
    // The furthest level only rises, while the current level follows the player: replaying level 3
    // with 7 stored leaves 7 here and writes 3 below.
    if (!s.HasKey(k) || level > StoredInt(s, k, 0)) s.SetInt(k, level);
    s.SetInt(store_keys::WorldCurrentLevel(k), level);
    s.SetInt(store_keys::kBonusWorld, inBonus ? 1 : 0);
    const std::string stepKey = store_keys::LevelSteps(k, level);
    const int stored = StoredInt(s, stepKey, 0);
    // A missing or 0 count takes whatever comes; a win gives way only to a smaller count above 0.
    // With 14 stored, 12 replaces it, while 15 and 0 do not, so the 0 from SaveLevelAdvance cannot
    // erase an earlier win.
    if (!s.GetInt(stepKey) || stored == 0 || (stored > steps && steps != 0))
        s.SetInt(stepKey, steps);
}

void SaveLoadManager::SaveOptions() {
    engine::KeyValueStore& s = store();
    // One transaction keeps the options together, so they are stored as one set.
    engine::StoreTransaction together(s);
    if (kit_.inputType) s.SetInt(store_keys::kInput, kit_.inputType->value);
    if (kit_.musicOn) s.SetInt(store_keys::kMusic, kit_.musicOn->value);
    if (kit_.sfxOn) s.SetInt(store_keys::kEffects, kit_.sfxOn->value);
    if (kit_.fourButtonBoxPosition)
        s.SetString(store_keys::kBoxPosition, VectorJson(kit_.fourButtonBoxPosition->value));
}

void SaveLoadManager::LoadLanguage() {
    const engine::KeyValueStore& s = store();
    Language* language = nullptr;
    if (kit_.languages) {
        const int count = static_cast<int>(kit_.languages->items.size());
        if (s.HasKey(store_keys::kLanguage)) {
            // With -1 as the fallback, an unusable index leaves `language` null and the choice
            // falls to the system's language, then to the first in the list.
            int index = StoredIndex(s, store_keys::kLanguage, count, -1);
            if (index >= 0) language = kit_.languages->items[static_cast<size_t>(index)].get();
        }
        if (!language) language = kit_.languages->FindLanguageByEnum(SystemLanguage::Current());
        if (!language && count > 0) language = kit_.languages->items.front().get();
    }
    // Stays null when there are no languages to choose from; the event is raised even then.
    if (kit_.currentLanguage) kit_.currentLanguage->held = language;
    RaiseIfSet(kit_.localizeLanguage);
}

void SaveLoadManager::SaveLanguage() {
    Language* language = kit_.currentLanguage ? kit_.currentLanguage->As<Language>() : nullptr;
    // The store keeps a position in the list, not a name, so reordering the languages changes what
    // saved values mean.
    int index = kit_.languages ? kit_.languages->GetIndex(language) : -1;
    if (index < 0) {
        engine::Log::Warning(kBadLanguage);
        return;
    }
    store().SetInt(store_keys::kLanguage, index);
}

// Works in a fixed order: read the stored lists, recount the owned palettes from progress, equip,
// then look for date rewards. Equipping has to come after the recount, because that may replace
// the owned list.
void SaveLoadManager::LoadColorsData() {
    if (!kit_.userSettings || !kit_.allColors) {
        engine::Log::Warning("LoadColorsData: the manager has no user settings or palette list");
        return;
    }
    const engine::KeyValueStore& s = store();
    UserSettings& settings = *kit_.userSettings;
    // A store without the list owns what every player starts with.
    settings.ownedColors =
        StoredList(s, store_keys::kOwnedPalettes).value_or(kit_.allColors->GetStartingPalettes());
    settings.specialColors =
        StoredList(s, store_keys::kSpecialPalettes).value_or(std::vector<std::string>{});

    std::vector<std::string> computed = settings.GetWorldPastRewards();
    // The recount wins over both the stored list and the starting palettes. Sorting both sides
    // means a list that differs only in order is not rewritten.
    if (SortedCopy(settings.ownedColors) != SortedCopy(computed)) {
        engine::Log::Info("changing the owned colors " +
                          std::to_string(settings.ownedColors.size()) +
                          " to the supposed owned colors " + std::to_string(computed.size()) + "!");
        settings.ownedColors = computed;
        // Stored as recounted (ownership follows from progress, which only grows), so the next
        // start agrees with it.
        store().SetString(store_keys::kOwnedPalettes, ListWrapper(computed).ToJson());
    }

    // Equipped only when owned: a palette lost with its progress gives way to "Original".
    std::string equipped = "Original";
    if (s.HasKey(store_keys::kEquippedPalette)) {
        if (auto name = s.GetString(store_keys::kEquippedPalette))
            equipped = *name;
        else if (s.NoteUnusable(store_keys::kEquippedPalette))
            engine::Log::Warning("saved value \"colors-equipped\" is not a string; using Original");
    }
    if (!settings.PaletteIsOwned(equipped)) equipped = "Original";
    // If "Original" is not in the list either, GetPaletteByName gives the first palette, so an
    // empty list is one case where nothing is equipped.
    if (ColorPalette* palette = kit_.allColors->GetPaletteByName(equipped))
        settings.EquipPalette(*palette);

    // Date rewards wait until a level has been saved once, so a fresh store gets none at its first
    // start.
    if (CheckPlayedPreviously()) settings.CheckSpecialColorRewards();
}

// Merges into the stored list and cannot shorten it; the recount in LoadColorsData writes its
// result as it stands and can.
void SaveLoadManager::SaveOwnedColors() {
    if (!kit_.userSettings) return;
    SaveGrowingList(store(), store_keys::kOwnedPalettes, kit_.userSettings->ownedColors);
}

void SaveLoadManager::SaveSpecialColors() {
    if (!kit_.userSettings) return;
    SaveGrowingList(store(), store_keys::kSpecialPalettes, kit_.userSettings->specialColors);
}

// Stores the palette by name, which LoadColorsData looks up at the next start. With nothing
// equipped, the name stored before stays.
void SaveLoadManager::SaveCurrentColor() {
    if (!kit_.userSettings || !kit_.userSettings->selectedPalette) return;
    ColorPalette* palette = kit_.userSettings->selectedPalette->As<ColorPalette>();
    if (!palette) return;
    store().SetString(store_keys::kEquippedPalette, palette->name());
}

int SaveLoadManager::TipsSeen() {
    return StoredInt(store(), std::string(store_keys::kTipsSeen), 0);
}

void SaveLoadManager::SaveTipsSeen(int tips) {
    engine::KeyValueStore& s = store();
    engine::StoreTransaction together(s);
    // Another game on the same store may have shown other lessons meanwhile.
    const std::string key(store_keys::kTipsSeen);
    // Each lesson is a bit, and the bits are joined with those stored: 5 stored and 3 given makes
    // 7. A bit once set is not cleared here.
    s.SetInt(key, StoredInt(s, key, 0) | tips);
}

int SaveLoadManager::LevelsPassed(const std::string& worldname) {
    // Reads the bare world title, the key SaveLevelAt raises to the furthest level. After
    // advancing from level 7 it holds 8; with nothing saved the answer is 0.
    return StoredInt(store(), worldname, 0);
}

LevelsList* SaveLoadManager::WorldNamed(const std::string& keyName) const {
    if (!kit_.worlds) return nullptr;
    // Entries that are not worlds are skipped. A bonus world is not expected in the list itself,
    // so it is found through the main world it belongs to.
    for (const auto& asset : kit_.worlds->assetsList) {
        auto* world = dynamic_cast<LevelsList*>(asset.get());
        if (!world) continue;
        if (world->FallbackWorldTitle() == keyName) return world;
        if (world->bonusLevels && world->bonusLevels->FallbackWorldTitle() == keyName)
            return world->bonusLevels.get();
    }
    return nullptr;
}

// Reading also sets the kit's currentLevel, so a call changes what SaveLevel will save next. A
// known world has its number checked against its level count; for an unknown name the stored
// number is taken as it is, or 1 when there is none.
int SaveLoadManager::CurrentLevel(const std::string& worldname) {
    LevelsList* world = WorldNamed(worldname);
    int c = world ? StoredLevelNumber(store(), store_keys::WorldCurrentLevel(worldname),
                                      world->GetNumberOfLevels())
                  : StoredInt(store(), store_keys::WorldCurrentLevel(worldname), 1);
    if (kit_.currentLevel) kit_.currentLevel->value = c;
    return c;
}

int SaveLoadManager::LoadNumberOfSteps(const std::string& worldName, int levelNumber) {
    return StoredInt(store(), store_keys::LevelSteps(worldName, levelNumber), 0);
}

namespace {

std::string HintsKey(const std::string& worldName, int levelNumber) {
    return worldName + std::to_string(levelNumber) + std::string(store_keys::kHintsSuffix);
}

}  // namespace

int SaveLoadManager::LoadHintsUsed(const std::string& worldName, int levelNumber) {
    // A negative stored count reads as 0, so counting on from it starts at 1.
    return std::max(0, StoredInt(store(), HintsKey(worldName, levelNumber), 0));
}

// Counts on the world in play and its current level, so hints used in a bonus world are kept apart
// from those of its main world when their titles differ.
void SaveLoadManager::CountHintUsed() {
    LevelsList* world = WorldInPlay();
    if (!world || !kit_.currentLevel) {
        engine::Log::Warning("CountHintUsed: the manager has no world or level to count on");
        return;
    }
    const std::string name = world->FallbackWorldTitle();
    const int level = kit_.currentLevel->value;
    const int used = LoadHintsUsed(name, level);
    engine::KeyValueStore& s = store();
    engine::StoreTransaction together(s);
    s.SetInt(HintsKey(name, level), used + 1);
}

// The result has one entry per level, with entry 0 for level 1; levels not won yet are there as 0.
std::vector<int> SaveLoadManager::LoadWorldLevelsSteps(const LevelsList& world) {
    std::vector<int> steps;
    const std::string k = world.FallbackWorldTitle();
    for (int i = 0; i < world.GetNumberOfLevels(); ++i)
        steps.push_back(LoadNumberOfSteps(k, i + 1));
    return steps;
}

bool SaveLoadManager::CheckPlayedPreviously() {
    return store().HasKey(store_keys::kRecentWorld);
}

void SaveLoadManager::ClearSave() {
    engine::Log::Info(kReset);
    // Deletes the whole store, options, language and palettes included, not just progress.
    store().DeleteAll();
    // The progress variables go back to the values a new kit starts with, so a later save does not
    // write the old progress back. Options, language and palettes held in memory are left as they
    // are, and no event is raised here.
    if (kit_.furthestWorldReached) kit_.furthestWorldReached->value = 0;
    if (kit_.furthestLevelInThisWorld) kit_.furthestLevelInThisWorld->value = 1;
    if (kit_.currentWorld) kit_.currentWorld->value = 0;
    if (kit_.currentLevel) kit_.currentLevel->value = 1;
    if (kit_.bonusWorld) kit_.bonusWorld->value = false;
}

}  // namespace tandem
