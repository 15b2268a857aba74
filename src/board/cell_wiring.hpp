#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/cell_role.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine

namespace tandem {

class CellRecolorer;
class Door;
class DoorSwitch;
class FragileGround;
class GameEvent;
class GoalCell;
class ObjectHolder;
class TriggerShootEvent;

// Wiring of the cell and pawn templates: which trigger, relay response and pool hook calls which
// operation. Call these from a template's factory (while its construction scope is open), after
// the cell's AnimateGridCell and its behaviour have been added and their fields set.
//
// How pawns and cells meet, so that a move is seen by exactly two cells (the mover's old cell
// leaving, its new cell entering) and nothing else:
//  - a pawn carries a small plain box at its centre (kPawnColliderSize) and one of the tags
//    below; cells hear pawns through a trigger over their 1 x 1 footprint, with 0.2 between
//    neighbours, reaching up to the pawns' height;
//  - only cells that react to pawns get a trigger, so two triggers never overlap;
//  - a placed pawn keeps its collider off until PlayerObject has turned the pair in, so cells
//    still animating onto the board never brush a pawn;
//  - PlayerObject switches the mover's collider off for the whole move (its old cell hears it
//    leave at once) and on again at its end (its new cell hears it arrive before playerStep);
//    while a refused move shakes a pawn, its collider stays where the pawn rests.

// Tags of the pawns' objects; the relays count pawns by them.
inline constexpr std::string_view kRedPawnTag = "RedPawn";
inline constexpr std::string_view kBluePawnTag = "BluePawn";
// A pawn's collider: a small centred box, so that even a diagonal step, which passes the
// corners of two other cells, stays clear of them.
inline constexpr engine::Vec3 kPawnColliderSize{0.2f, 0.2f, 0.2f};

// Adds the trigger with which `cell` hears pawns: its 1 x 1 footprint (in the cell's local
// units), from the cell's origin up to twice `pawnHeight`, the height of a pawn's centre above
// that origin.
engine::BoxCollider& AddCellTrigger(engine::SceneObject& cell, float pawnHeight = 1);

struct PawnWiring {
    // kRedPawnTag or kBluePawnTag.
    std::string tag;
    // The pawn registers its object here while it is on the board (optional).
    engine::Ref<ObjectHolder> holder;
    // Raised at the end of the pawn's coming-in animation: PlayerObject.CubeReady (optional).
    engine::Ref<GameEvent> appeared;
    // Raised when the pawn goes back to its pool: PlayerObject.ResetPlayer (optional).
    engine::Ref<GameEvent> left;
};
// Tags the pawn, gives it its collider (off each time it is placed, until the turn-in ends) and
// hooks the events above to its AnimateGridCell. Returns the collider.
engine::BoxCollider& WirePawn(engine::SceneObject& pawn, const PawnWiring& wiring);

// A goal that hears the pawn tagged `pawnTag`: arriving shows and sounds the goal, leaving
// hides and fades it; `winEvent` makes it celebrate. Placing it again starts it free and quiet,
// returning it to its pool clears its occupation. The level flow's report of the pawn coming
// onto / leaving the goal is added to the returned relay's EnterFunctions / ExitFunctions.
// The tag of the pawn that counts on a goal of kind `goal` (the rules decide), or an empty tag
// for a cell that is no goal.
std::string GoalPawnTag(CellRole goal);
TriggerShootEvent& WireGoalCell(GoalCell& goal, std::string pawnTag,
                                engine::Ref<GameEvent> winEvent);

// A door acts on the cell it is placed on: its cell index is taken again at every placement;
// it leaves with its own cell animation.
void WireDoor(Door& door);

// A switch pressed by any pawn tagged in `pawnTags`. Placing it again unpresses it and restores
// its glow; returning it to its pool unpresses it.
TriggerShootEvent& WireDoorSwitch(DoorSwitch& doorSwitch, std::vector<std::string> pawnTags);

// Fragile ground: a pawn tagged in `pawnTags` arriving starts the indication, the pawn leaving
// breaks the cell (and its trigger goes deaf, so the breaking cell hears nothing more). Placing
// it again locates it anew with a live trigger; returning it to its pool while a pawn is still
// on it ends the indication (a broken cell ended it when it broke).
TriggerShootEvent& WireFragileGround(FragileGround& fragile, std::vector<std::string> pawnTags);

// A guide cell goes back to neutral on `clearPredictions` (heard only while it is tinted) and
// when it returns to its pool. Its renderer is the cell's own MeshRenderer unless one was set.
void WireGuideCell(CellRecolorer& recolorer, engine::Ref<GameEvent> clearPredictions);

}  // namespace tandem
