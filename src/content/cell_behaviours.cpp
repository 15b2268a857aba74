/*
 * Gives a cell's template object the components that act in play, picked by role in the switch at
 * the end. The helpers add a component, fill its fields from the board kit shared by the cells,
 * and then hand it to a Wire function that connects it. Order matters: the object must already
 * have its look and its AnimateGridCell, because the renderer, the ground component and the cell
 * animation are fetched from it here, not made. CreateCellTemplate keeps that order. Ground,
 * goals, switches and fragile cells also get the recolorer that tints them as guide cells.
 */
#include "content/cell_behaviours.hpp"

#include "audio/sound.hpp"
#include "board/animate_grid_cell.hpp"
#include "board/cell_recolorer.hpp"
#include "board/cell_wiring.hpp"
#include "board/door.hpp"
#include "board/door_switch.hpp"
#include "board/fragile_ground.hpp"
#include "board/goal_cell.hpp"
#include "board/trigger_shoot_event.hpp"
#include "content/board_kit.hpp"
#include "content/board_meshes.hpp"
#include "content/cell_looks.hpp"
#include "content/world_ground.hpp"
#include "core/game_event.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace tandem {
namespace {

using engine::Engine;
using engine::MeshKind;
using engine::Ref;
using engine::SceneObject;

// Switches and fragile ground react to both colours, so they are wired with this pair; a goal is
// wired with a single tag.
const std::vector<std::string> kAnyPawn = {std::string(kRedPawnTag), std::string(kBluePawnTag)};

// Cells a pawn can stand on show where the next moves would land.
void AddGuideCell(BoardKit& kit, SceneObject& cell) {
    auto& recolorer = cell.AddComponent<CellRecolorer>();
    recolorer.redPredicted = kit.materials.at("guide_red");
    recolorer.bluePredicted = kit.materials.at("guide_blue");
    // This is the renderer on the cell object itself, put there by the look's tile. Child meshes
    // such as the goal's frame have renderers of their own and keep their colours.
    recolorer.meshRenderer = cell.GetComponent<engine::MeshRenderer>();
    WireGuideCell(recolorer, kit.clearPredictions);
}

void AddGoal(Engine& e, BoardKit& kit, SceneObject& cell, bool red) {
    AddGuideCell(kit, cell);
    // The child's origin is at 0.06, just over the tile top at 0.05.
    auto& blink = AddChildMesh(e, cell, "blink", MeshKind::Tile, {0, 0.06f, 0}, {0.8f, 0.2f, 0.8f},
                               kit.materials.at(red ? "red_blink" : "blue_blink"));
    auto& goal = cell.AddComponent<GoalCell>();
    goal.blinkObject = &blink.gameObject();
    goal.blinkMaterial = &blink.material();  // this goal's own copy: goals blink independently
    goal.winBlinkFrequency = 6;
    auto& sound = cell.AddComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    sound.outputAudioMixerGroup = kit.effectsMixer;
    // Without a goal sound in the kit the source stays without a clip, and the rest of the goal is
    // still built and wired.
    if (Sound* goalSound = kit.goalSound.get()) {
        sound.clip = goalSound->GetClip();
        sound.SetVolume(goalSound->volume);
        sound.SetPitch(goalSound->pitch);
    }

    TriggerShootEvent& relay =
        WireGoalCell(goal, GoalPawnTag(red ? CellRole::RedGoal : CellRole::BlueGoal), kit.winEvent);
    // The level flow hears the pawn of the goal's colour arrive and leave.
    Ref<GameEvent> on = red ? kit.redOnGoal : kit.blueOnGoal;
    // Both events are captured by value, since these locals are gone by the time a pawn arrives.
    // The test inside each function lets an event that is not set pass without a call.
    Ref<GameEvent> off = red ? kit.redOffGoal : kit.blueOffGoal;
    relay.enterFunctions.Add([on] {
        if (on) on->Raise();
    });
    relay.exitFunctions.Add([off] {
        if (off) off->Raise();
    });
}

void AddDoor(BoardKit& kit, SceneObject& cell) {
    auto& door = cell.AddComponent<Door>();
    door.doorsList = kit.doors;
    door.gridManagerObject = kit.gridObject;
    // The template's factory adds this component after the look and before the behaviour; fetched
    // any earlier, it would not be found.
    door.cellAnimationHere = cell.GetComponent<AnimateGridCell>();
    WireDoor(door);
}

void AddSwitch(Engine& e, BoardKit& kit, SceneObject& cell) {
    AddGuideCell(kit, cell);
    // The moving part rests at its own origin; its button sits on the tile and sinks when pressed.
    SceneObject& part = e.CreateObject("switch part", &cell.transform());
    // The button hangs under the moving part, so only the part has to move: when it goes to -0.08,
    // the button's origin goes from 0.1 down to 0.02.
    AddChildMesh(e, part, "button", MeshKind::Cylinder, {0, 0.1f, 0}, {0.5f, 0.12f, 0.5f},
                 kit.materials.at("switch_button"));
    auto& doorSwitch = cell.AddComponent<DoorSwitch>();
    doorSwitch.doorsList = kit.doors;
    doorSwitch.switchObject = &part;
    doorSwitch.animationTime = 0.25f;
    doorSwitch.localYWhenPressed = -0.08f;
    WireDoorSwitch(doorSwitch, kAnyPawn);
}

void AddFragile(Engine& e, BoardKit& kit, SceneObject& cell) {
    AddGuideCell(kit, cell);
    // Wider, darker cracks than the tile's own: the ground is about to break.
    auto& cracks = AddChildMesh(e, cell, "cracks", BoardMesh(e, BoardShape::BreakingCracks),
                                {0, 0.002f, 0}, {1, 1, 1}, kit.materials.at("wall"));
    // Hidden from the start, and shown only between the two indicator events below. The cracks are
    // a child object, so hiding them leaves the tile and its components active.
    cracks.gameObject().SetActive(false);
    auto& fragile = cell.AddComponent<FragileGround>();
    fragile.gridManagerObject = kit.gridObject;
    // While a pawn stands on it, the cell shows that it will break.
    Ref<SceneObject> c(&cracks.gameObject());
    fragile.indicatorStart.Add([c] {
        if (c) c->SetActive(true);
    });
    fragile.indicatorEnd.Add([c] {
        if (c) c->SetActive(false);
    });
    WireFragileGround(fragile, kAnyPawn);
}

// The two pawns differ in tag and holder only; both report through the same appeared and left
// events.
void AddPawn(BoardKit& kit, SceneObject& cell, bool red) {
    PawnWiring wiring;
    wiring.tag = red ? kRedPawnTag : kBluePawnTag;
    wiring.holder = red ? kit.redPawn : kit.bluePawn;
    wiring.appeared = kit.pawnAppeared;
    wiring.left = kit.pawnLeft;
    WirePawn(cell, wiring);
}

}  // namespace

void AddCellBehaviour(Engine& e, BoardKit& kit, SceneObject& cell, CellRole role) {
    switch (role) {
        case CellRole::Ground:
            AddGuideCell(kit, cell);
            // This has to follow AddGuideCell, which adds the recolorer that the ground component
            // is given here.
            if (auto* world = cell.GetComponent<WorldGround>())
                world->recolorer = cell.GetComponent<CellRecolorer>();
            break;
        case CellRole::RedGoal:
            AddGoal(e, kit, cell, true);
            break;
        case CellRole::BlueGoal:
            AddGoal(e, kit, cell, false);
            break;
        case CellRole::Door:
            AddDoor(kit, cell);
            break;
        case CellRole::Switch:
            AddSwitch(e, kit, cell);
            break;
        case CellRole::Fragile:
            AddFragile(e, kit, cell);
            break;
        case CellRole::RedPawn:
            AddPawn(kit, cell, true);
            break;
        case CellRole::BluePawn:
            AddPawn(kit, cell, false);
            break;
        // Both are named rather than left to a default, so that a compiler that warns about
        // unhandled enum values points here when a role is added.
        case CellRole::Wall:
        case CellRole::Hole:
            break;
    }
}

}  // namespace tandem
