/*
 * Looks palettes up by name and picks them by their world and date data, scanning the list in
 * order and passing over null entries.
 */
#include "progress/palettes_list.hpp"

#include "colors/color_palette.hpp"

namespace tandem {

ColorPalette* PalettesList::GetPaletteByName(std::string_view givenName) const {
    for (const auto& p : allColors)
        if (p && p->name() == givenName) return p.get();
    return allColors.empty() ? nullptr : allColors.front().get();
}

std::vector<std::string> PalettesList::GetStartingPalettes() const {
    std::vector<std::string> names;
    for (const auto& p : allColors)
        if (p && !p->paletteData.associatedWorld && !p->paletteData.onSpecialDate)
            names.push_back(p->name());
    return names;
}

std::vector<std::string> PalettesList::GetColorsOnSpecialDate(int specialDayNumber,
                                                              int year) const {
    std::vector<std::string> names;
    for (const auto& p : allColors) {
        if (!p) continue;
        const PaletteWorldObject& d = p->paletteData;
        // Both ends of the window count: a start day of 100 with a range of 3 matches days 100 to
        // 103. The year must be equal, so a window does not run on into the next year.
        if (d.onSpecialDate && d.year == year && d.specialDayNumber <= specialDayNumber &&
            specialDayNumber <= d.specialDayNumber + d.specialDayRange)
            names.push_back(p->name());
    }
    return names;
}

}  // namespace tandem
