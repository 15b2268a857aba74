#pragma once

#include <memory>
#include <vector>

#include "board/grid_cell_type.hpp"
#include "engine/asset.hpp"
#include "engine/template.hpp"

namespace tandem {

// The set of cell types a board is read with. `Cells` is held by shared pointer because sets
// made with FillIn may share one list with another set, as authored sets do.
class GridCells : public engine::Asset {
  public:
    using CellList = std::vector<GridCellType*>;

    engine::Ref<const engine::Template> groundTemplate;
    // In the order a pixel's colour is compared with the types. Never null.
    std::shared_ptr<CellList> cells = std::make_shared<CellList>();

    // This set becomes `customCells` completed by `defaultCells`: the custom ground template if
    // set, else the default one; then, by list lengths, the custom list itself (equal), the
    // union of custom then default types (default longer; duplicates are types of equal colour
    // and grid id), or, when the custom list is longer, the warning
    // "The default cells is incomplete!" and the list left as it was.
    void FillIn(const GridCells& customCells, const GridCells& defaultCells);
    // Takes the default set's ground template and shares its list.
    void FillIn(const GridCells& defaultCells);
};

}  // namespace tandem
