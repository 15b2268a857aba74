/*
 * Keeps the player's levels as PNG bytes in the user folder and their best step counts in the
 * store, both under the level's name. Save checks the name and size, encodes and writes; Load
 * reads and decodes; RecordWin and BestSteps touch the store alone. The two places are tied
 * together in Save, which resets the count when the picture under a name changes.
 */
#include "progress/my_levels.hpp"

#include <algorithm>

#include "board/level_code.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/printable_text.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/storage/user_folder.hpp"
#include "progress/level_png.hpp"
#include "progress/store_keys.hpp"
#include "progress/stored_values.hpp"

namespace tandem {
namespace {

// How messages name a level file: the folder's own names have no extension, players know them
// as pictures.
std::string Shown(std::string_view name) {
    return engine::PrintableText(name) + ".png";
}

}  // namespace

MyLevels::MyLevels(engine::Engine& engine) : engine_(engine) {}

std::vector<MyLevelEntry> MyLevels::List() const {
    std::vector<MyLevelEntry> out;
    for (std::string& name : engine_.Get<engine::UserFolder>().List()) {
        // Read before the name is moved into the entry, which may leave it empty.
        int32_t best = BestSteps(name);
        out.push_back({std::move(name), best});
    }
    return out;
}

int32_t MyLevels::BestSteps(std::string_view name) const {
    if (!engine::UserFolder::IsValidName(name)) return 0;
    // A negative saved count reads as 0, so RecordWin takes the next win as the first.
    return std::max(0, StoredInt(GameStore(engine_), store_keys::MyLevelSteps(name), 0));
}

std::optional<std::string> MyLevels::Save(std::string_view name, const LevelImage& level) {
    if (!engine::UserFolder::IsValidName(name))
        return "A level's name is 1 to 40 letters, digits, spaces, - or _, not starting with a "
               "space or -";
    if (level.empty()) return "The level has no cells";
    if (level.width() > kMaxLevelCodeSide || level.height() > kMaxLevelCodeSide)
        return "The level is larger than " + std::to_string(kMaxLevelCodeSide) + " x " +
               std::to_string(kMaxLevelCodeSide);
    std::optional<std::vector<uint8_t>> png = LevelImageToPng(level);
    if (!png) return "The level could not be turned into a picture";
    engine::UserFolder& folder = engine_.Get<engine::UserFolder>();
    // The old bytes must be read before the write replaces them, since the comparison below needs
    // both.
    std::optional<std::vector<uint8_t>> before = folder.Read(name);
    if (!folder.Write(name, *png)) return "The level could not be saved as " + Shown(name);
    // A changed board is a new level: its best so far no longer says anything.
    if (before != png && BestSteps(name) != 0)
        GameStore(engine_).SetInt(store_keys::MyLevelSteps(name), 0);
    return std::nullopt;
}

std::optional<LevelImage> MyLevels::Load(std::string_view name) const {
    std::optional<std::vector<uint8_t>> bytes = engine_.Get<engine::UserFolder>().Read(name);
    if (!bytes) return std::nullopt;
    LevelImageFromPngResult read = LevelImageFromPng(*bytes);
    if (!read.level) {
        engine::Log::Warning(Shown(name) + ": " + read.problem);
        return std::nullopt;
    }
    return read.level;
}

void MyLevels::RecordWin(std::string_view name, int32_t steps) {
    if (!engine::UserFolder::IsValidName(name) || steps <= 0) return;
    int32_t best = BestSteps(name);
    // With a best of 10, wins in 10 or 12 steps change nothing and 9 is stored; a best of 0 gives
    // way to any win.
    if (best != 0 && best <= steps) return;
    GameStore(engine_).SetInt(store_keys::MyLevelSteps(name), steps);
}

}  // namespace tandem
