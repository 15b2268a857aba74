#pragma once

#include <cstdint>
#include <functional>

#include "board/cell_role.hpp"
#include "engine/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/template.hpp"

namespace tandem {

// One kind of cell: the colour that names it in level pictures, the id it writes into the grid,
// and the object (its element) placed for it. Templates and other data assets live for the
// whole run in the asset registry.
class GridCellType : public engine::Asset {
  public:
    engine::Ref<const engine::Template> cellObject;
    engine::Color cellColorID = engine::Color::White();
    int32_t gridID = 1;
    // Read by nothing: what a pawn may enter is decided by gridID alone.
    bool walkable = true;
    // The element stands at height cellYLevel * yLevel.
    int32_t yLevel = 0;
    // True: a plain ground tile goes under the element. False: the element is the cell's ground.
    bool withGround = false;
    // What the rules make of the cell (board/move_rules.hpp): the history and the solver of the
    // board in play see the cell as this.
    CellRole role = CellRole::Ground;

    // Equal when the colours are exactly equal on all four channels; the grid id plays no part.
    friend bool operator==(const GridCellType& a, const GridCellType& b) {
        return a.cellColorID == b.cellColorID;
    }
    // colour hash * -1521134295 + gridID + 933475447, wrapping. Equal colours hash alike, so
    // two types hash alike exactly when colour and grid id both agree.
    int32_t Hash() const;
    // What a hashed set counts as one: same hash and equal.
    static bool IsDuplicate(const GridCellType& a, const GridCellType& b) {
        return a.Hash() == b.Hash() && a == b;
    }

    // Hash of a colour's four channels by value (0 and -0 alike).
    static int32_t ColorHash(engine::Color color);
};

}  // namespace tandem
