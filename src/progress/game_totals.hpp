#pragma once

#include <string>

namespace tandem {

class Language;
class SaveLoadManager;

// What a player has done over the whole game, from the stored progress: levels won and levels
// (bonus worlds included), levels won within their optimum, palettes owned and palettes (a
// special date's gift only once given).
struct GameTotals {
    int levelsWon = 0;
    int levels = 0;
    int perfectLevels = 0;
    int palettesOwned = 0;
    int palettes = 0;
};

GameTotals CountGameTotals(SaveLoadManager& saves);

// The message of a finished game: the language's thanks, then the totals in its words (the
// user settings' totals text; the thanks alone without one).
std::string ClosingMessage(SaveLoadManager& saves, const Language& language);

}  // namespace tandem
