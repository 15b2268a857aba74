#pragma once

#include "board/cell_index.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class AnimateGridCell;
class GridGenerator;
class ObjectHolder;
class DoorsList;

// A door: blocks its cell until a switch opens it, then the cell becomes ground and the door
// plays its leaving animation. Listed in doorsList exactly while it is enabled (on the board).
class Door : public engine::Component {
  public:
    engine::Ref<DoorsList> doorsList;
    // The door's cell.
    CellIndex doorIndex;
    // Holder of the board's object, which carries the GridGenerator.
    engine::Ref<ObjectHolder> gridManagerObject;
    // The animation component of the door's element.
    engine::Ref<AnimateGridCell> cellAnimationHere;

    // doorIndex = the cell under the door's position now. Runs again each time a pooled door is
    // placed, so it always names the cell the door stands on.
    void GetDoorIndex();
    // The door's cell becomes ground and the door leaves.
    void Open();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The board, taken from gridManagerObject when first needed.
    GridGenerator* Board();

    engine::Ref<GridGenerator> gridManager_;
};

}  // namespace tandem
