/*
 * Combines a custom and a default set of cell types into one. The sizes of the two lists choose
 * the outcome: with 3 and 3 the custom list is shared, with 2 custom and 5 default types that have
 * one in common a new list of 6 is built, and with 5 and 2 the old list stays.
 */
#include "board/grid_cells.hpp"

#include "engine/log.hpp"

namespace tandem {

namespace {

bool Contains(const GridCells::CellList& list, const GridCellType* type) {
    for (const GridCellType* kept : list) {
        // Also matches null with null, so a null entry is kept at most once.
        if (kept == type) return true;
        if (kept && type && GridCellType::IsDuplicate(*kept, *type)) return true;
    }
    return false;
}

// Custom types first, then the default ones, each kept once (a set union in list order).
std::shared_ptr<GridCells::CellList> Union(const GridCells::CellList& first,
                                           const GridCells::CellList& second) {
    auto out = std::make_shared<GridCells::CellList>();
    for (const auto* list : {&first, &second})
        for (GridCellType* type : *list)
            if (!Contains(*out, type)) out->push_back(type);
    return out;
}

}  // namespace

void GridCells::FillIn(const GridCells& customCells, const GridCells& defaultCells) {
    GroundTemplate =
        customCells.GroundTemplate ? customCells.GroundTemplate : defaultCells.GroundTemplate;
    size_t custom = customCells.Cells->size();
    size_t defaults = defaultCells.Cells->size();
    if (custom == defaults) {
        Cells = customCells.Cells;
    } else if (defaults > custom) {
        Cells = Union(*customCells.Cells, *defaultCells.Cells);
    } else {
        // GroundTemplate has already been replaced here; only Cells keeps its former value.
        engine::Log::Warning("The default cells is incomplete!");
    }
}

void GridCells::FillIn(const GridCells& defaultCells) {
    GroundTemplate = defaultCells.GroundTemplate;
    Cells = defaultCells.Cells;
}

}  // namespace tandem
