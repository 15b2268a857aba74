#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace tandem {

// The board's integer matrix: rows x columns of grid ids, indexed at(x, y) with x the row
// (0 = top row of the level image) and y the column (0 = left). Stored row by row.
class Grid {
  public:
    Grid() = default;
    Grid(int rows, int columns, int32_t fill = 0)
        : rows_(rows < 0 ? 0 : rows),
          columns_(columns < 0 ? 0 : columns),
          cells_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), fill) {}

    // Row by row, as the level reads from top to bottom; every row must have the same length.
    static Grid FromRows(std::initializer_list<std::initializer_list<int32_t>> rows) {
        Grid g(static_cast<int>(rows.size()),
               rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size()));
        int x = 0;
        for (const auto& row : rows) {
            if (static_cast<int>(row.size()) != g.columns_)
                throw std::invalid_argument("Grid::FromRows: rows of different lengths");
            int y = 0;
            for (int32_t v : row) g.at(x, y++) = v;
            ++x;
        }
        return g;
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool empty() const { return cells_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && x < rows_ && y >= 0 && y < columns_; }

    // Unchecked: callers keep (x, y) inside the matrix (see contains()).
    int32_t& at(int x, int y) { return cells_[Offset(x, y)]; }
    int32_t at(int x, int y) const { return cells_[Offset(x, y)]; }

    friend bool operator==(const Grid&, const Grid&) = default;

  private:
    size_t Offset(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(columns_) + static_cast<size_t>(y);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<int32_t> cells_;
};

}  // namespace tandem
