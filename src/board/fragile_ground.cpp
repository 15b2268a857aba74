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
    gridManager = board ? board->GetComponent<GridGenerator>() : nullptr;
    if (!gridManager) {
        engine::Log::Warning(gameObject().name + ": no board to find the fragile cell on");
        return;
    }
    gridPosition = gridManager->GetIndex(transform().position());
}

void FragileGround::OccupyCell() {
    CurrentlyOccupied = true;
    IndicatorStart.Invoke();
}

void FragileGround::IndicateOccupation(bool toggleOn) {
    (toggleOn ? IndicatorStart : IndicatorEnd).Invoke();
}

void FragileGround::DestroyingSelf() {
    if (GridGenerator* board = gridManager.get())
        board->ClearElement(gridPosition.x, gridPosition.y);
    else
        engine::Log::Warning(gameObject().name + ": no board to break the fragile cell on");
    ResetCelLBehaviour();
}

void FragileGround::ResetCelLBehaviour() {
    IndicatorEnd.Invoke();
    CurrentlyOccupied = false;
}

}  // namespace tandem
