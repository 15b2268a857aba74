/*
 * Brings the cells of a built board into line with a given BoardState. What stands in the board's
 * gridElements is compared with what the state wants, so fragile ground and doors that already
 * agree are left alone. These cells are settled first, then the switches, whose look depends on
 * the board-wide doorsOpen, and the manager's matrix is replaced last. Showing which goals and
 * fragile cells hold a pawn is a separate pass.
 */
#include "board/board_position_on_scene.hpp"

#include <vector>

#include "board/animate_grid_cell.hpp"
#include "board/door.hpp"
#include "board/door_switch.hpp"
#include "board/fragile_ground.hpp"
#include "board/goal_cell.hpp"
#include "board/grid_generator.hpp"
#include "board/grid_manager.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene_object.hpp"

namespace tandem {
namespace {

// Every cell of the board, row by row.
template <class Visit>
void ForEachCell(const GridGenerator& board, Visit visit) {
    for (int x = 0; x < board.rows(); ++x)
        for (int y = 0; y < board.columns(); ++y) visit(CellIndex{x, y});
}

// A cell that is leaving hears no pawn any more.
void Deafen(engine::SceneObject& cell) {
    for (engine::BoxCollider* box : cell.GetComponents<engine::BoxCollider>())
        if (box->isTrigger) box->SetEnabled(false);
}

// A standing element means intact ground, an empty slot a hole. Past the first test the two
// disagree, so where the ground must break `element` is known to be non-null.
void PutFragile(GridGenerator& board, CellIndex c, bool intact) {
    engine::SceneObject* element = board.gridElements.get(c.x, c.y);
    if (intact == (element != nullptr)) return;
    if (intact) {
        board.PlaceElementAgain(c.x, c.y);
        return;
    }
    // Triggers go off before the breaking starts, because the cell may outlive this call while it
    // animates.
    Deafen(*element);
    if (auto* fragile = element->GetComponent<FragileGround>())
        fragile->DestroyingSelf();
    else
        board.ClearElement(c.x, c.y);
}

void PutDoor(GridGenerator& board, CellIndex c, bool closed) {
    engine::SceneObject* element = board.gridElements.get(c.x, c.y);
    if (closed == (element != nullptr)) return;
    if (closed) {
        board.PlaceElementAgain(c.x, c.y);
        return;
    }
    if (auto* door = element->GetComponent<Door>())
        door->Open();
    else
        board.ChangeElement(c.x, c.y);
}

void PutSwitches(GridGenerator& board, const BoardState& target) {
    std::vector<std::pair<CellIndex, DoorSwitch*>> switches;
    bool anyPressed = false;
    ForEachCell(board, [&](CellIndex c) {
        if (target.kind(c) != CellRole::Switch) return;
        engine::SceneObject* element = board.gridElements.get(c.x, c.y);
        auto* s = element ? element->GetComponent<DoorSwitch>() : nullptr;
        if (!s) return;
        switches.emplace_back(c, s);
        anyPressed = anyPressed || s->IsOn();
    });
    if (!target.doorsOpen) {
        for (auto& [cell, s] : switches) s->ShowPressed(false);
        return;
    }
    // A switch that already shows pressed, such as the one stepped on in play, stays the pressed
    // one and no other is added.
    if (anyPressed) return;
    // Open doors were opened by a press: the switch a pawn stands on, or, with none under a
    // pawn, any of them.
    bool underPawn = false;
    for (auto& [cell, s] : switches)
        underPawn = underPawn || cell == target.red || cell == target.blue;
    // This needs the finished result of the loop above. With switches at (0, 1) and (2, 3) and red
    // on (2, 3), only the second is pressed; with no pawn on either, both are.
    for (auto& [cell, s] : switches)
        if (!underPawn || cell == target.red || cell == target.blue) s->ShowPressed(true);
}

}  // namespace

void PutCellsInPosition(GridGenerator& board, const BoardState& target) {
    // The cells are looked up by the board's indices, which fit the state's grid only when both
    // have the same size.
    if (target.rows() != board.rows() || target.columns() != board.columns()) return;
    ForEachCell(board, [&](CellIndex c) {
        switch (target.kind(c)) {
            case CellRole::Fragile:
                // Any id but the hole counts as intact, a pawn's id included.
                PutFragile(board, c, target.grid.at(c.x, c.y) != kHoleId);
                break;
            case CellRole::Door: {
                // An open door is ground, and a pawn may stand on it.
                const int32_t id = target.grid.at(c.x, c.y);
                PutDoor(board, c, id != kGroundId && id != kRedId && id != kBlueId);
                break;
            }
            default:
                break;
        }
    });
    PutSwitches(board, target);
    if (GridManager* manager = board.gridManager.get()) manager->grid = target.grid;
}

bool CellsComingIn(const GridGenerator& board) {
    bool coming = false;
    ForEachCell(board, [&](CellIndex c) {
        engine::SceneObject* element = board.gridElements.get(c.x, c.y);
        auto* cell = element ? element->GetComponent<AnimateGridCell>() : nullptr;
        coming = coming || (cell && cell->comingIn());
    });
    return coming;
}

void ShowOccupants(GridGenerator& board, const BoardState& position) {
    if (position.rows() != board.rows() || position.columns() != board.columns()) return;
    ForEachCell(board, [&](CellIndex c) {
        engine::SceneObject* element = board.gridElements.get(c.x, c.y);
        if (!element) return;
        const bool red = c == position.red, blue = c == position.blue;
        if (auto* goal = element->GetComponent<GoalCell>()) {
            // A goal that is not red's is taken as blue's, so red resting on blue's goal leaves it
            // unoccupied.
            const bool occupied = IsGoalFor(position.kind(c), true) ? red : blue;
            if (goal->IsOccupied() != occupied) goal->CurrentlyOccupied(occupied);
        }
        if (auto* fragile = element->GetComponent<FragileGround>()) {
            const bool occupied = red || blue;
            // Ends only this cell's visit; the walk over the board goes on.
            if (fragile->currentlyOccupied == occupied) return;
            if (occupied)
                fragile->OccupyCell();
            else
                fragile->ResetCelLBehaviour();
        }
    });
}

}  // namespace tandem
