/*
 * Tracks whether a walk-once cell is occupied and clears it from the board when it breaks.
 * StartCell has to run after each placement, since DestroyingSelf relies on the board and index it
 * stored.
 */
#include "board/fragile_ground.hpp"

#include "board/grid_generator.hpp"
#include "core/object_holder.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void FragileGround::Start() {
    StartCell();
}

void FragileGround::StartCell() {
    ResetCelLBehaviour();
    ObjectHolder* holder = gridManagerObject.get();
    engine::SceneObject* board = holder ? holder->held.get() : nullptr;
    // Looked up afresh each time; without a board the old reference is dropped, and a later break
    // only warns and resets.
    gridManager_ = board ? board->GetComponent<GridGenerator>() : nullptr;
    if (!gridManager_) {
        engine::Log::Warning(gameObject().name + ": no board to find the fragile cell on");
        return;
    }
    gridPosition = gridManager_->GetIndex(transform().position());
}

void FragileGround::OccupyCell() {
    currentlyOccupied = true;
    indicatorStart.Invoke();
}

void FragileGround::IndicateOccupation(bool toggleOn) {
    (toggleOn ? indicatorStart : indicatorEnd).Invoke();
}

void FragileGround::DestroyingSelf() {
    if (GridGenerator* board = gridManager_.get())
        board->ClearElement(gridPosition.x, gridPosition.y);
    else
        engine::Log::Warning(gameObject().name + ": no board to break the fragile cell on");
    ResetCelLBehaviour();
}

void FragileGround::ResetCelLBehaviour() {
    // Fires even when no indication is running, so its responses must tolerate an end without a
    // start.
    indicatorEnd.Invoke();
    currentlyOccupied = false;
}

}  // namespace tandem
