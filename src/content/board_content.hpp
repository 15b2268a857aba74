#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "content/cell_catalogue.hpp"

namespace engine {
class Engine;
}

namespace tandem {

struct BoardKit;
class LanguageList;

// What playing a board needs from content/: the cell catalogue, the board kit built from it and
// the languages.
struct BoardContent {
    CellCatalogue catalogue;
    BoardKit* kit = nullptr;
    LanguageList* languages = nullptr;
    // cells.json as read, for the reader of its other part (LoadLookLabels), so the file is
    // read once.
    std::shared_ptr<const nlohmann::json> cellsFile;
    std::string cellsPath;
};

struct BoardContentLoad {
    std::optional<BoardContent> content;
    std::string error;  // "FILE: problem" when content is empty
};

// Reads DIR/cells.json, DIR/languages/, DIR/audio/sounds.json (with the sounds it lists) and
// DIR/texts/level_solved.json into `engine`'s assets.
BoardContentLoad LoadBoardContent(engine::Engine& engine, const std::string& contentDir);

}  // namespace tandem
