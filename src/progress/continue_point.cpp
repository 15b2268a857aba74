#include "progress/continue_point.hpp"

#include <algorithm>
#include <vector>

#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "progress/levels_list.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "progress/user_settings.hpp"

namespace tandem {
namespace {

// One list of levels in the order of play: a main world or the bonus world of one.
struct Stretch {
    int world;
    bool bonus;
    const LevelsList* levels;
};

// The first level from `from` (counted from 1) that is not won; 0 when there is none.
int FirstUnwon(SaveLoadManager& saves, const LevelsList& levels, int from) {
    std::vector<int> steps = saves.LoadWorldLevelsSteps(levels);
    for (int n = std::max(from, 1); n <= static_cast<int>(steps.size()); ++n)
        if (steps[static_cast<size_t>(n - 1)] <= 0) return n;
    return 0;
}

// The stretches of play from world `world` (its bonus world first when `bonus`) to the end.
std::vector<Stretch> StretchesFrom(const DataAssetsList& worlds, const UserSettings& user,
                                   int world, bool bonus) {
    std::vector<Stretch> out;
    const int count = static_cast<int>(worlds.assetsList.size());
    for (int w = std::max(world, 0); w < count; ++w) {
        const auto* main = worlds.At<LevelsList>(w);
        if (!main) continue;
        if (!(w == world && bonus)) out.push_back({w, false, main});
        if (main->bonusLevels && user.AccessToBonus(*main))
            out.push_back({w, true, main->bonusLevels.get()});
    }
    return out;
}

}  // namespace

ContinuePoint FindContinuePoint(SaveLoadManager& saves) {
    saves.LoadWorldLevelsData();
    const ProgressKit& kit = saves.kit();
    if (!kit.worlds || !kit.userSettings) return {true};
    const int world = kit.currentWorld ? kit.currentWorld->value : 0;
    const bool bonus = kit.bonusWorld && kit.bonusWorld->value;
    const int level = kit.currentLevel ? kit.currentLevel->value : 1;
    bool first = true;
    for (const Stretch& s : StretchesFrom(*kit.worlds, *kit.userSettings, world, bonus)) {
        // Where the player stands first; then, past a finished stretch, from its start.
        int from = first && s.world == world && s.bonus == bonus ? level : 1;
        first = false;
        if (int n = FirstUnwon(saves, *s.levels, from)) return {false, s.world, s.bonus, n};
    }
    return {true, world, bonus, level};
}

}  // namespace tandem
