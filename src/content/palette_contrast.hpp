#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tandem {

// An sRGB colour, each channel 0..1, as palettes write it.
struct SrgbColor {
    double r = 0, g = 0, b = 0;
};

// "#RRGGBB" or "#RRGGBBAA" (alpha is read and dropped); none for anything else.
std::optional<SrgbColor> ParseHexColor(const std::string& text);

// How the colour looks to a viewer with deuteranopia, the common red-green colour-vision
// deficiency (the full-severity simulation of Machado, Oliveira and Fernandes, 2009, applied in
// linear light).
SrgbColor SimulateDeuteranopia(SrgbColor c);

// The perceived difference of two colours: CIEDE2000 in CIELAB under D65. About 2 is the least
// difference most people notice side by side; differences above 20 read at a glance.
double ColorDifference(SrgbColor a, SrgbColor b);

// Two colour labels the board needs told apart, and the least difference that counts as readable.
struct ContrastPair {
    const char* first;
    const char* second;
    double minimum;
};

// The pairs every palette must keep apart: the two pawns, the two goals, and each of them against
// the ground they stand on; and the pawns (whose colours also mark the goals) against each
// world's grass, ice and stone.
const std::vector<ContrastPair>& BoardContrastPairs();

struct PairContrast {
    const ContrastPair* pair = nullptr;
    double normal = 0;
    double deuteranopia = 0;
};

// The differences of every board pair of a palette, looked up by label name; a pair whose label
// has no colour is left out.
std::vector<PairContrast> MeasureBoardContrast(
    const std::vector<std::pair<std::string, SrgbColor>>& colors);

}  // namespace tandem
