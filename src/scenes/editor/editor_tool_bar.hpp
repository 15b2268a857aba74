#pragma once

#include <vector>

#include "content/cell_catalogue.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"

namespace tandem {

struct BoardKit;
class MenuStyle;

struct EditorTool {
    CellRole role = CellRole::Ground;
    engine::Button* button = nullptr;
    engine::Text* name = nullptr;
};

// The tool bar under `bar`: one button per cell type of the catalogue, in its order, in rows of
// five, each showing the cell's look (its tile and what stands on it, in the board's own
// colours, which follow the palette) above its name. The names are left for the caller.
std::vector<EditorTool> BuildEditorToolBar(MenuStyle& style, BoardKit& kit,
                                           const CellCatalogue& catalogue,
                                           engine::RectTransform& bar);

// The tool bar's size for `count` cell types, in canvas units.
engine::Vec2 EditorToolBarSize(size_t count);

}  // namespace tandem
