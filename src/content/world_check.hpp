#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

namespace tandem {

class CheckContext;

// A palette a world gives, for the palette check to look up.
struct PaletteReward {
    std::string world;  // the world file
    std::string field;  // "freeColorReward"
    std::string palette;
};

// Checks the worlds game.json lists, their bonus worlds, and the world files of worlds/ that
// nothing lists (the samples world): every field, and every level (it decodes, its pawns are
// bonded, it has its goals, it is solvable, its optimum is the solver's, no board comes twice up
// to rotation and mirroring).
class WorldCheck {
  public:
    explicit WorldCheck(CheckContext& context) : c_(context) {}

    void Run(const nlohmann::json& game);
    const std::vector<PaletteReward>& rewards() const { return rewards_; }

  private:
    // How a world file is reached: from the world list, as a main world's bonus world, or by
    // nothing (kept as an example: like a bonus world, it may leave its music and rewards null).
    enum class Role { Main, Bonus, Unlisted };

    void CheckWorld(const std::string& rel, Role role);
    void CheckUnlistedWorlds();
    void CheckWorldTitle(const nlohmann::json& w, const std::string& rel, Role role);
    void CheckSkybox(const nlohmann::json& w, const std::string& rel);
    void CheckMusic(const std::string& world, const std::string& name);
    void CheckRewards(const nlohmann::json& w, const std::string& rel, Role role);
    void CheckBonusLevels(const nlohmann::json& w, const std::string& rel, Role role,
                          size_t levels);
    size_t CheckLevels(const nlohmann::json& w, const std::string& rel);
    void CheckLevel(const nlohmann::json& level, const std::string& rel, const std::string& field);

    CheckContext& c_;
    std::set<std::string> worldFiles_;
    std::map<std::string, std::string> keyNames_;  // a world's key name -> its file
    std::map<std::string, std::string> boards_;    // a board's symmetry key -> the level
    std::vector<PaletteReward> rewards_;
};

}  // namespace tandem
