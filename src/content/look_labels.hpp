#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace tandem {

struct BoardContent;
struct ProgressKit;
class MaterialsRecolorList;

struct LookLabelsLoad {
    MaterialsRecolorList* list = nullptr;  // null when loading failed
    std::string error;                     // "FILE: field: problem" when list is null
};

// Reads the "looks" of the cells.json `board` was read from: for each board material (a look of
// the board's kit) the colour label its colours follow and how the palette colour is adjusted.
// Creates the shared recolouring list "board_looks", one entry per material. Unknown looks and
// labels are errors naming the entry.
LookLabelsLoad LoadLookLabels(engine::Engine& engine, const BoardContent& board,
                              const ProgressKit& progress);

}  // namespace tandem
