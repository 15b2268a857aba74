#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace tandem {

struct ProgressKit;
class GameEvent;
class AssetHolder;
class IntValue;
class LanguageList;
struct CellCatalogue;

// The outside links of the menus (game.json's "links"); an empty address hides its button.
struct GameLinks {
    std::string moreGames;
    std::string maker;
    std::string artist;
};

struct ProgressContentLoad {
    ProgressKit* kit = nullptr;  // null when loading failed
    // When kit is null: "FILE: field: problem", one line per problem ('\n' between them).
    std::string error;
    std::string timeServiceUrl;  // game.json's date service address ("" for none)
    GameLinks links;
};

// Reads DIR/game.json and what it names: the colour labels, the palettes, the worlds (with their
// bonus worlds, level images, pictures and skies) and the reward-message text, into a new
// ProgressKit (see CreateProgressKit for the shared assets it makes or takes). Every problem is
// found here, with the file and the field: a world file that does not parse, an image that is
// missing, a level without an optimum, an unknown palette or label, two worlds with one key name.
// Given the cell catalogue, every level is also read through it, as the board will read it: a
// level without its two pawns bonded or without its two goals is a problem, and the load goes
// on to the other levels, so each such level gets its line.
ProgressContentLoad LoadProgressContent(engine::Engine& engine, const std::string& contentDir,
                                        LanguageList& languages,
                                        AssetHolder* currentLanguage = nullptr,
                                        GameEvent* localizeLanguage = nullptr,
                                        IntValue* stepCount = nullptr,
                                        const CellCatalogue* cells = nullptr);

}  // namespace tandem
