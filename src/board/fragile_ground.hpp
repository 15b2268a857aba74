#pragma once

#include "board/cell_index.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"

namespace tandem {

class GridGenerator;
class ObjectHolder;

// Ground that can be walked on once: a pawn arriving starts the indication, the pawn leaving
// breaks the cell into a hole.
class FragileGround : public engine::Component {
  public:
    // The cell of this fragile ground.
    CellIndex gridPosition;
    // A pawn stands on it.
    bool currentlyOccupied = false;
    // Holder of the board's object, which carries the GridGenerator.
    engine::Ref<ObjectHolder> gridManagerObject;
    // The authored indication that the cell is occupied, and its end.
    engine::Response<> indicatorStart;
    engine::Response<> indicatorEnd;

    // Resets the cell and finds it on the board from its position. Runs again each time a
    // pooled cell is placed, so it always acts on the cell it stands on.
    void StartCell();
    void OccupyCell();
    // Starts or ends the indication only; CurrentlyOccupied does not change.
    void IndicateOccupation(bool toggleOn);
    // The element leaves and the cell becomes a hole.
    void DestroyingSelf();
    // Ends the indication; not occupied.
    void ResetCelLBehaviour();

  protected:
    void Start() override;

  private:
    engine::Ref<GridGenerator> gridManager_;
};

}  // namespace tandem
