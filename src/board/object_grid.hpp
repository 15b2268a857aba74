#pragma once

#include <cstddef>
#include <vector>

#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

// A [rows, columns] matrix of scene-object references, indexed like the grid: at(x, y) with x
// the row and y the column. An entry reads empty once its object is destroyed.
class ObjectGrid {
  public:
    ObjectGrid() = default;
    ObjectGrid(int rows, int columns)
        : rows_(rows < 0 ? 0 : rows),
          columns_(columns < 0 ? 0 : columns),
          cells_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_)) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool contains(int x, int y) const { return x >= 0 && x < rows_ && y >= 0 && y < columns_; }

    // Unchecked: callers keep (x, y) inside the matrix.
    engine::Ref<engine::SceneObject>& at(int x, int y) { return cells_[Offset(x, y)]; }
    engine::SceneObject* get(int x, int y) const { return cells_[Offset(x, y)].get(); }

  private:
    size_t Offset(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(columns_) + static_cast<size_t>(y);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> cells_;
};

}  // namespace tandem
