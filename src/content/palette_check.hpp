#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "content/palette_contrast.hpp"
#include "content/world_check.hpp"

namespace tandem {

class CheckContext;

// Checks the palettes file game.json names: every palette's name, texts, date window and a
// colour for every label; the board's pairs of colours far enough apart, also under
// deuteranopia (the figures go to the report); and that the palettes the worlds give exist and
// may be given.
class PaletteCheck {
  public:
    PaletteCheck(CheckContext& context, const std::vector<PaletteReward>& rewards)
        : c_(context), rewards_(rewards) {}

    void Run(const nlohmann::json& game);

  private:
    // Checks one palette; returns its name ("" when it has none).
    std::string CheckPalette(const nlohmann::json& p, const std::string& rel,
                             const std::string& field);
    // Checks the date window; returns whether the palette is tied to a date.
    bool CheckPaletteData(const nlohmann::json& p, const std::string& rel,
                          const std::string& field);
    void CheckPaletteColors(const nlohmann::json& p, const std::string& rel,
                            const std::string& field, const std::string& name);
    void CheckContrast(const std::vector<std::pair<std::string, SrgbColor>>& colors,
                       const std::string& rel, const std::string& field, const std::string& name);
    // Every text the screens write on a button (panel, accent) or on the sky keeps its contrast,
    // in the colour the game picks for it there.
    void CheckTextContrast(const std::vector<std::pair<std::string, SrgbColor>>& colors,
                           const std::string& rel, const std::string& field);
    void CheckRewards(const std::string& rel);

    CheckContext& c_;
    const std::vector<PaletteReward>& rewards_;
    std::vector<std::string> names_;
    std::vector<std::string> special_;  // palettes tied to a date
};

}  // namespace tandem
