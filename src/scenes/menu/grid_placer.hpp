#pragma once

#include "engine/component.hpp"
#include "engine/math/vector.hpp"

namespace tandem {

// Places the active children of its object on a grid, in sibling order, filling rows from the
// left (or from the right when `rightToLeft`).
class GridPlacer : public engine::Component {
  public:
    int columns = 3;
    engine::Vec2 cell{280, 110};
    engine::Vec2 spacing{20, 20};
    bool rightToLeft = false;

  protected:
    void LateUpdate() override;
};

}  // namespace tandem
