/*
 * Answers questions about one world from two sources: the levels and rewards held by the asset,
 * and the step counts the store keeps under the world's fallback title. Level lookups take an
 * index from 0, while saved counts are numbered from 1, so count n is weighed against the optimum
 * at index n - 1. Without an engine there is no store, and then no score is perfect and no reward
 * is listed.
 */
#include "progress/levels_list.hpp"

#include "colors/color_palette.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/storage/key_value_store.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"
#include "progress/store_keys.hpp"
#include "progress/stored_values.hpp"

namespace tandem {

std::string LevelsList::FallbackWorldTitle() const {
    if (!worldTitle) return std::string(kNoTitleKey);
    return worldTitle->fallbackText;
}

std::string LevelsList::WorldTitle(const Language& lang) const {
    if (!worldTitle) return std::string(kNoTitleKey);
    return worldTitle->GetCorrespondingText(lang.languageCode);
}

const LevelImage* LevelsList::GetLevel(int i) const {
    if (!CheckLevelExists(i) || !levels_[static_cast<size_t>(i)]) {
        engine::Log::Error(kLevelOutOfRange);
        return nullptr;
    }
    return &levels_[static_cast<size_t>(i)]->levelMap;
}

int LevelsList::GetOptimumNumberOfSteps(int i) const {
    if (!CheckLevelExists(i) || !levels_[static_cast<size_t>(i)]) {
        engine::Log::Error(kOptimumOutOfRange);
        return 0;
    }
    return levels_[static_cast<size_t>(i)]->optimumNumOfSteps;
}

engine::KeyValueStore* LevelsList::Store() const {
    return engine() ? &GameStore(*engine()) : nullptr;
}

int LevelsList::StepsOf(const engine::KeyValueStore& store, int n) const {
    return StoredInt(store, store_keys::LevelSteps(FallbackWorldTitle(), n), 0);
}

bool LevelsList::HasPerfectScore() const {
    engine::KeyValueStore* store = Store();
    if (!store) return false;
    for (int n = 1; n <= GetNumberOfLevels(); ++n) {
        int steps = StepsOf(*store, n);
        // An unwon level has count 0 and fails first. With an optimum of 12, a count of 12 passes
        // and 13 fails.
        if (steps <= 0 || GetOptimumNumberOfSteps(n - 1) < steps) return false;
    }
    return true;
}

std::vector<std::string> LevelsList::GetPastRewardsList(int maxLevelsPassed) const {
    std::vector<std::string> rewards;
    engine::KeyValueStore* store = Store();
    if (!store) return rewards;
    const int count = GetNumberOfLevels();
    // Reaching level 8 is not enough: its saved count must also be above 0.
    if (maxLevelsPassed >= kFreeRewardLevel && !bonusWorld && freeColorReward &&
        StepsOf(*store, kFreeRewardLevel) > 0)
        rewards.push_back(freeColorReward->name());
    // A world without levels must stop here, because HasPerfectScore has nothing to check in it
    // and returns true.
    if (maxLevelsPassed < count || count == 0 || StepsOf(*store, count) <= 0) return rewards;
    if (completionColorReward) rewards.push_back(completionColorReward->name());
    if (perfectScoreColorReward && HasPerfectScore())
        rewards.push_back(perfectScoreColorReward->name());
    return rewards;
}

}  // namespace tandem
