/*
 * Connects pawns and cells to their behaviour while their templates are built. Trigger enter and
 * exit responses drive the cell in play, and the onPlaced and resetEvent hooks of AnimateGridCell
 * bring a pooled object back to a fresh state. Goals, switches and fragile ground get their
 * trigger and tag filter from AddRelay; guide cells and goals also listen to a game event. Hooks
 * are added rather than replaced, so wiring the same object twice would run its responses twice.
 */
#include "board/cell_wiring.hpp"

#include <functional>
#include <utility>

#include "board/animate_grid_cell.hpp"
#include "board/cell_recolorer.hpp"
#include "board/door.hpp"
#include "board/door_switch.hpp"
#include "board/fragile_ground.hpp"
#include "board/goal_cell.hpp"
#include "board/move_rules.hpp"
#include "board/trigger_shoot_event.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "core/object_holder_publisher.hpp"
#include "engine/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

namespace {

// The cell animation the pool hooks live on; an error when the template lacks it.
AnimateGridCell* CellAnimation(engine::SceneObject& object) {
    auto* cell = object.GetComponent<AnimateGridCell>();
    // Null is passed on after the log: callers skip their pool hooks, but a trigger and relay
    // added earlier still work.
    if (!cell)
        engine::Log::Error(object.name +
                           ": has no AnimateGridCell; its placement and pool hooks are not wired");
    return cell;
}

// Both references point into the cell's components, so this is for use during wiring alone; a
// callback that needs the trigger later holds a Ref to it, as in WireFragileGround.
struct Relay {
    engine::BoxCollider& trigger;
    TriggerShootEvent& relay;
};

Relay AddRelay(engine::SceneObject& cell, std::vector<std::string> tags) {
    engine::BoxCollider& trigger = AddCellTrigger(cell);
    auto& relay = cell.AddComponent<TriggerShootEvent>();
    relay.tagToCheck = std::move(tags);
    return {trigger, relay};
}

// A listener that runs `call` while `object` is on the board.
void Listen(engine::SceneObject& object, const engine::Ref<GameEvent>& event,
            std::function<void()> call) {
    // Without an event no listener component is added.
    if (!event) return;
    auto& listener = object.AddComponent<GameEventListener>();
    listener.event = event;
    listener.response.Add(std::move(call));
    // Outside a construction scope the listener was enabled before it knew its event.
    if (listener.isActiveAndEnabled()) {
        // Switching off and on makes the listener go through enabling again, this time with its
        // event set.
        listener.SetEnabled(false);
        listener.SetEnabled(true);
    }
}

}  // namespace

engine::BoxCollider& AddCellTrigger(engine::SceneObject& cell, float pawnHeight) {
    auto& trigger = cell.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    // With the default pawnHeight of 1 the box is centred at y = 1 and 2 high, so it spans y = 0
    // to 2 and a pawn's centre lies in its middle.
    trigger.center = {0, pawnHeight, 0};
    trigger.size = {1, 2 * pawnHeight, 1};
    return trigger;
}

engine::BoxCollider& WirePawn(engine::SceneObject& pawn, const PawnWiring& wiring) {
    pawn.tag = wiring.tag;
    auto& collider = pawn.AddComponent<engine::BoxCollider>();
    collider.size = kPawnColliderSize;
    if (wiring.holder) pawn.AddComponent<ObjectHolderPublisher>().holder = wiring.holder;
    AnimateGridCell* cell = CellAnimation(pawn);
    // The collider is still returned, but without the animation it is not switched off at
    // placement and neither event is raised from here.
    if (!cell) return collider;
    engine::Ref<engine::BoxCollider> box(collider);
    cell->onPlaced.Add([box] {
        if (box) box->SetEnabled(false);
    });
    if (wiring.appeared) {
        // Assigned, not added: the pawn has a single coming-in event, and the flag is set only
        // when there is one to raise.
        cell->specialEventIn = true;
        cell->onAnimationEndSpecialIn = wiring.appeared;
    }
    if (engine::Ref<GameEvent> left = wiring.left)
        cell->resetEvent.Add([left] { RaiseIfSet(left); });
    return collider;
}

TriggerShootEvent& WireGoalCell(GoalCell& goal, std::string pawnTag,
                                engine::Ref<GameEvent> winEvent) {
    engine::SceneObject& object = goal.gameObject();
    // The single tag becomes a one-entry list, so the other pawn crossing this goal does not
    // occupy it.
    TriggerShootEvent& relay = AddRelay(object, {std::move(pawnTag)}).relay;
    engine::Ref<GoalCell> g(goal);
    relay.enterFunctions.Add([g] {
        if (g) g->CurrentlyOccupied(true);
    });
    relay.exitFunctions.Add([g] {
        if (g) g->CurrentlyOccupied(false);
    });
    Listen(object, winEvent, [g] {
        if (g) g->WinState();
    });
    if (AnimateGridCell* cell = CellAnimation(object)) {
        // A goal that celebrated on the last board comes back hidden and silent.
        cell->onPlaced.Add([g] {
            if (g) g->CurrentlyOccupied(false);
        });
        // Only the occupied flag is cleared on the way to the pool; the blink and the sound are
        // dealt with at the next placement by the hook above.
        cell->resetEvent.Add([g] {
            if (g) g->OccupiedStateReset();
        });
    }
    return relay;
}

std::string GoalPawnTag(CellRole goal) {
    // The second argument selects the pawn, true for red and false for blue; a role that is a goal
    // for neither falls through to the empty tag.
    if (IsGoalFor(goal, true)) return std::string(kRedPawnTag);
    if (IsGoalFor(goal, false)) return std::string(kBluePawnTag);
    return {};
}

void WireDoor(Door& door) {
    AnimateGridCell* cell = CellAnimation(door.gameObject());
    if (!cell) return;
    // An animation set beforehand is kept; it is the one Door::Open plays out.
    if (!door.cellAnimationHere) door.cellAnimationHere = cell;
    engine::Ref<Door> d(door);
    // Without this a pooled door placed on another cell would keep its former index, and Open
    // would change the wrong cell.
    cell->onPlaced.Add([d] {
        if (d) d->GetDoorIndex();
    });
}

TriggerShootEvent& WireDoorSwitch(DoorSwitch& doorSwitch, std::vector<std::string> pawnTags) {
    engine::SceneObject& object = doorSwitch.gameObject();
    TriggerShootEvent& relay = AddRelay(object, std::move(pawnTags)).relay;
    engine::Ref<DoorSwitch> s(doorSwitch);
    // There is no exit response: a pawn stepping off leaves the switch pressed.
    relay.enterFunctions.Add([s] {
        if (s) s->SwitchPressed();
    });
    if (AnimateGridCell* cell = CellAnimation(object)) {
        cell->onPlaced.Add([s] {
            if (!s) return;
            // The reset comes first because it stops a press still running, whose completion would
            // switch the glow off again.
            s->ResetSwitch();
            s->SwitchEmission(true);
        });
        cell->resetEvent.Add([s] {
            if (s) s->ResetSwitch();
        });
    }
    return relay;
}

TriggerShootEvent& WireFragileGround(FragileGround& fragile, std::vector<std::string> pawnTags) {
    engine::SceneObject& object = fragile.gameObject();
    Relay made = AddRelay(object, std::move(pawnTags));
    TriggerShootEvent& relay = made.relay;
    engine::Ref<FragileGround> f(fragile);
    engine::Ref<engine::BoxCollider> trigger(made.trigger);
    relay.enterFunctions.Add([f] {
        if (f) f->OccupyCell();
    });
    relay.exitFunctions.Add([f, trigger] {
        if (!LeavingBreaks(CellRole::Fragile)) return;
        if (f) f->DestroyingSelf();
        if (trigger) trigger->SetEnabled(false);
    });
    if (AnimateGridCell* cell = CellAnimation(object)) {
        cell->onPlaced.Add([f, trigger] {
            // Undoes the disabling done when the cell broke; otherwise a reused tile would never
            // hear a pawn again.
            if (trigger) trigger->SetEnabled(true);
            // StartCell reads the cell index from the transform, so the object must already stand
            // at its new position when onPlaced runs.
            if (f) f->StartCell();
        });
        // A cell that broke has ended its indication already; only one still occupied (its
        // board taken down under a pawn) ends it here.
        cell->resetEvent.Add([f] {
            if (f && f->currentlyOccupied) f->ResetCelLBehaviour();
        });
    }
    return relay;
}

void WireGuideCell(CellRecolorer& recolorer, engine::Ref<GameEvent> clearPredictions) {
    engine::SceneObject& object = recolorer.gameObject();
    if (!recolorer.meshRenderer)
        recolorer.meshRenderer = object.GetComponent<engine::MeshRenderer>();
    engine::Ref<CellRecolorer> r(recolorer);
    // Listen is not used here because it leaves the listener on, while this one has to start
    // switched off.
    if (clearPredictions) {
        // Off until the cell is tinted (ToRed switches it on, ClearMaterial off again).
        auto& listener = object.AddComponent<GameEventListener>();
        listener.event = clearPredictions;
        listener.response.Add([r] {
            if (r) r->ClearMaterial();
        });
        listener.SetEnabled(false);
        recolorer.clearListener = &listener;
    }
    // Covers a cell still tinted when its board goes away, and is hooked even without a clear
    // event. On a cell that was never tinted it leaves the material alone.
    if (AnimateGridCell* cell = CellAnimation(object))
        cell->resetEvent.Add([r] {
            if (r) r->ClearMaterial();
        });
}

}  // namespace tandem
