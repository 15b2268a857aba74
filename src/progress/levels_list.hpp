#pragma once

#include <string>
#include <vector>

#include "board/level.hpp"
#include "colors/world_skybox.hpp"
#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace engine {
class KeyValueStore;
class Sprite;
}  // namespace engine

namespace tandem {

class Language;
class LocalizedTextObject;
class ColorPalette;

// A world: its levels in play order and what belongs to the world as a whole. The fallback text
// of its title is its key name, under which the store keeps its progress.
class LevelsList : public engine::Asset, public WorldSkybox {
  public:
    static constexpr std::string_view kLevelOutOfRange = "your requested level is out of range";
    static constexpr std::string_view kOptimumOutOfRange =
        "your requested level is out of range, can't get you optimum stuff";
    static constexpr std::string_view kNoTitleKey = "testWorld";
    // Winning this level of a main world gives its free palette.
    static constexpr int kFreeRewardLevel = 8;
    // The first this many levels of a world, each won within its optimum, open its bonus world.
    static constexpr int kLevelsOpeningBonus = 8;

    bool bonusWorld = false;
    engine::Ref<engine::Sprite> worldImage;
    engine::Ref<LocalizedTextObject> worldTitle;
    engine::Ref<LevelsList> bonusLevels;
    // The music asset, and its name (content/audio/music/<name>.ogg); empty: music unchanged.
    engine::Ref<engine::Asset> worldSoundtrack;
    std::string worldSoundtrackName;
    engine::Ref<ColorPalette> freeColorReward;
    engine::Ref<ColorPalette> completionColorReward;
    engine::Ref<ColorPalette> perfectScoreColorReward;
    // The look of the world's plain ground: "grass", "ice", "stone", or "" for the plain tile.
    std::string ground;

    std::string FallbackWorldTitle() const;
    int WorldNumber() const { return worldNumber_; }
    void SetWorldNumber(int number) { worldNumber_ = number; }
    std::string WorldTitle(const Language& lang) const;

    void AddLevel(Level& level) { levels_.push_back(&level); }
    bool CheckLevelExists(int i) const { return i >= 0 && i < GetNumberOfLevels(); }
    int GetNumberOfLevels() const { return static_cast<int>(levels_.size()); }
    // The image of level index i (from 0); null with an error when out of range.
    const LevelImage* GetLevel(int i) const;
    int GetOptimumNumberOfSteps(int i) const;

    // Every level won (a saved count above 0) within its optimum.
    bool HasPerfectScore() const;
    // The reward palettes that a world reached to level `maxLevelsPassed` has earned: the level-8
    // reward once level 8 is won, the completion reward once the last level is won, the
    // perfect-score reward with a perfect score.
    std::vector<std::string> GetPastRewardsList(int maxLevelsPassed) const;

  private:
    // The saved step count of level number n of this world (0: not won).
    int StepsOf(const engine::KeyValueStore& store, int n) const;
    engine::KeyValueStore* Store() const;

    int worldNumber_ = 0;
    std::vector<engine::Ref<Level>> levels_;
};

}  // namespace tandem
