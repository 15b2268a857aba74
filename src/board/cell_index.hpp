#pragma once

#include <ostream>

namespace tandem {

// A cell of the board: x is the row (0 = top row of the level image), y the column (0 = left).
// (-1, -1) stands for no cell: no such cell, or a refused move.
struct CellIndex {
    int x = -1;
    int y = -1;

    static constexpr CellIndex None() { return {}; }
    constexpr bool IsNone() const { return x == -1 && y == -1; }

    friend constexpr bool operator==(const CellIndex&, const CellIndex&) = default;
    friend std::ostream& operator<<(std::ostream& out, const CellIndex& c) {
        return out << "(" << c.x << ", " << c.y << ")";
    }
};

}  // namespace tandem
