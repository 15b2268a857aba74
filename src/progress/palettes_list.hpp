#pragma once

#include <string>
#include <vector>

#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace tandem {

class ColorPalette;

// Every palette of the game, in authored order (the palettes page later moves the special-date
// ones to the end).
class PalettesList : public engine::Asset {
  public:
    std::vector<engine::Ref<ColorPalette>> allColors;

    // The first palette named `givenName`; failing that the first palette (null for no palettes).
    ColorPalette* GetPaletteByName(std::string_view givenName) const;
    // Names of the palettes tied to no world and to no date, in list order.
    std::vector<std::string> GetStartingPalettes() const;
    // Names of the date palettes whose window of `year` contains day `specialDayNumber`.
    std::vector<std::string> GetColorsOnSpecialDate(int specialDayNumber, int year) const;
};

}  // namespace tandem
