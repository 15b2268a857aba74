/*
 * Turns the door's cell into ground and plays the door out. Enabling and disabling keep it in the
 * shared list that switches walk. Open acts on the stored doorIndex, not on the current position,
 * so GetDoorIndex must have run since the last placement.
 */
#include "board/door.hpp"

#include "board/animate_grid_cell.hpp"
#include "board/doors_list.hpp"
#include "board/grid_generator.hpp"
#include "core/object_holder.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void Door::Start() {
    // Forgets the cached board so that the index comes from the one the holder has now.
    gridManager_.reset();
    GetDoorIndex();
}

void Door::OnEnable() {
    if (DoorsList* list = doorsList.get()) list->Add(engine::Ref<Door>(this));
}

void Door::OnDisable() {
    if (DoorsList* list = doorsList.get()) list->Remove(engine::Ref<Door>(this));
}

void Door::GetDoorIndex() {
    GridGenerator* board = Board();
    if (!board) {
        engine::Log::Warning(gameObject().name + ": no board to find the door's cell on");
        return;
    }
    doorIndex = board->GetIndex(transform().position());
}

void Door::Open() {
    if (GridGenerator* board = Board())
        board->ChangeElement(doorIndex.x, doorIndex.y);
    else
        engine::Log::Warning(gameObject().name + ": no board to open the door on");
    AnimateGridCell* cell = cellAnimationHere.get();
    // With no animation found either way, the cell still becomes ground.
    if (!cell) cell = GetComponent<AnimateGridCell>();
    if (cell) cell->Out();
}

// A failed lookup is not remembered, so the next call asks the holder again.
GridGenerator* Door::Board() {
    if (!gridManager_) {
        ObjectHolder* holder = gridManagerObject.get();
        engine::SceneObject* board = holder ? holder->held.get() : nullptr;
        if (board) gridManager_ = board->GetComponent<GridGenerator>();
    }
    return gridManager_.get();
}

}  // namespace tandem
