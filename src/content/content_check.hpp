#pragma once

#include <string>
#include <vector>

namespace tandem {

// The lowest colour differences of one palette's board pairs, seen normally and with
// deuteranopia, and the pairs they belong to ("red_goal/ground").
struct PaletteContrastFigure {
    std::string palette;
    double normal = 0;
    std::string normalPair;
    double deuteranopia = 0;
    std::string deuteranopiaPair;
};

struct ContentReport {
    // One line per problem: "FILE: FIELD: what is wrong" (FIELD left out for a whole file).
    std::vector<std::string> problems;
    int worlds = 0;     // main and bonus worlds read
    int levels = 0;     // levels solved
    int languages = 0;  // language files read
    std::vector<PaletteContrastFigure> contrast;

    bool Clean() const { return problems.empty(); }
};

// Validates all content under `directory` (the folder holding game.json): every file parses;
// every referenced image, sound and font exists; every level decodes, is solvable, its stored
// optimum is the solver's, and no two levels are the same board up to rotation and mirroring;
// world, palette and language fields are complete; every localised text has every language;
// every palette keeps the pawns and goals apart from each other and from the ground, also under
// deuteranopia; there are at least two worlds.
ContentReport CheckContent(const std::string& directory);

}  // namespace tandem
