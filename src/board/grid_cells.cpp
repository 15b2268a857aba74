/*
 * Completes one set of cell types from another by comparing list lengths. Where one list serves as
 * it is, the sets share it by pointer; a new list is built when the default one is longer, leaving
 * both sources unchanged.
 */
#include "board/grid_cells.hpp"

#include "engine/log.hpp"

namespace tandem {

namespace {

bool Contains(const GridCells::CellList& list, const GridCellType* type) {
    for (const GridCellType* kept : list) {
        // Comparing pointers first lets a null entry match another null, so a union keeps at most
        // one null.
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
    groundTemplate =
        customCells.groundTemplate ? customCells.groundTemplate : defaultCells.groundTemplate;
    size_t custom = customCells.cells->size();
    size_t defaults = defaultCells.cells->size();
    if (custom == defaults) {
        cells = customCells.cells;
    } else if (defaults > custom) {
        // Custom types go in first, so a custom type displaces its default duplicate. With 3
        // custom and 5 default types, 2 of them duplicates, the result has 6.
        cells = Union(*customCells.cells, *defaultCells.cells);
    } else {
        engine::Log::Warning("The default cells is incomplete!");
    }
}

void GridCells::FillIn(const GridCells& defaultCells) {
    groundTemplate = defaultCells.groundTemplate;
    // The list is shared, so a later change to it shows in both sets.
    cells = defaultCells.cells;
}

}  // namespace tandem
