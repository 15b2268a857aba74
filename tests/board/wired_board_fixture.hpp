/*
 * Extends the plain board fixture with templates for doors, switches, goals, fragile ground, guide
 * ground and pawns that carry their real behaviours. The constructor registers each template under
 * a colour and a grid id; Build turns a picture into a board and waits for it to settle. The
 * templates' setup functions run when an object is built and fill it with references to the assets
 * held here, so cells meet through shared holders, events and the doors list. Tests then read the
 * outcome from seen, or fetch cells with At and GroundAt.
 */
#pragma once

#include <string>
#include <vector>

#include "board/cell_recolorer.hpp"
#include "board/cell_wiring.hpp"
#include "board/door.hpp"
#include "board/door_switch.hpp"
#include "board/doors_list.hpp"
#include "board/fragile_ground.hpp"
#include "board/goal_cell.hpp"
#include "board/trigger_shoot_event.hpp"
#include "board_fixture.hpp"
#include "core/object_holder.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/material.hpp"

namespace tandem::testing {

// Picture colours of the special cells. They must stay distinct from each other and from the start
// and wall colours, since a colour is what selects the cell type.
inline constexpr Color kDoorColor{0.6f, 0.4f, 0.1f, 1};
inline constexpr Color kSwitchColor{1, 0.9f, 0, 1};
inline constexpr Color kFragileColor{0.7f, 0.7f, 0.7f, 1};
inline constexpr Color kRedGoalColor{1, 0.5f, 0.5f, 1};
inline constexpr Color kBlueGoalColor{0.5f, 0.5f, 1, 1};
// Grid id of door cells. Goals, switches and fragile ground are registered with id 1 instead.
inline constexpr int kDoorID = 5;

// A board whose cell templates carry the real special-cell behaviours, wired as the scenes
// wire them: guide ground, wired pawns, red and blue goals, doors, switches and fragile ground.
// What the relays report and the indications of fragile ground are written to `seen`.
struct SpecialBoardFixture : BoardFixture {
    ObjectHolder& boardHolder = assets.Create<ObjectHolder>("board holder");
    ObjectHolder& redHolder = assets.Create<ObjectHolder>("red holder");
    ObjectHolder& blueHolder = assets.Create<ObjectHolder>("blue holder");
    // Doors and switches are both given this list and hold no direct reference to each other, so
    // it is what connects them.
    DoorsList& doors = assets.Create<DoorsList>("doors");
    GameEvent& winEvent = assets.Create<GameEvent>("WinEvent");
    GameEvent& clearPredictions = assets.Create<GameEvent>("ClearPredictions");
    GameEvent& pawnAppeared = assets.Create<GameEvent>("pawn appeared");
    GameEvent& pawnLeft = assets.Create<GameEvent>("pawn left");
    engine::Material& neutral = assets.Create<engine::Material>("neutral");
    engine::Material& redTint = assets.Create<engine::Material>("red tint");
    engine::Material& blueTint = assets.Create<engine::Material>("blue tint");
    engine::Material& blink = assets.Create<engine::Material>("blink", engine::shaders::kBlink);
    engine::Material& glow = assets.Create<engine::Material>("glow");
    // 4410 zero samples in one channel at 44100 Hz: a tenth of a second of silence, enough for a
    // source to have something to play.
    engine::AudioClip& hum =
        assets.Create<engine::AudioClip>("hum", std::vector<float>(4410), 1, 44100);
    std::vector<std::string> seen;
    // The switches' own coming-in animation, when set before their first placement.
    engine::Ref<ScriptableAnimation> switchArrival;

    SpecialBoardFixture() {
        // Doors and fragile ground receive this holder rather than the board itself, so it has to
        // be filled before any of them looks up the grid manager.
        boardHolder.held = &boardObject;
        glow.EnableKeyword(engine::kEmissionKeyword);
        cells.groundTemplate = &GuideGround();
        CellType("red start", kRedStart, GridManager::kRed, &Pawn("red pawn", kRedPawnTag), true,
                 1);
        CellType("blue start", kBlueStart, GridManager::kBlue, &Pawn("blue pawn", kBluePawnTag),
                 true, 1);
        CellType("wall", kWallColor, GridManager::kBondBlocker, &CubeTemplate("wall"), true, 1);
        CellType("red goal", kRedGoalColor, 1, &Goal("red goal", kRedPawnTag), false);
        CellType("blue goal", kBlueGoalColor, 1, &Goal("blue goal", kBluePawnTag), false);
        CellType("door", kDoorColor, kDoorID, &DoorTemplate(), true, 1);
        CellType("switch", kSwitchColor, 1, &SwitchTemplate(), false);
        CellType("fragile", kFragileColor, 1, &FragileTemplate(), false);
    }

    // Switches and fragile ground are wired with both tags and react to either pawn; a goal gets
    // just one.
    static std::vector<std::string> BothPawns() {
        return {std::string(kRedPawnTag), std::string(kBluePawnTag)};
    }

    engine::Template& GuideGround() {
        return CubeTemplate("guide ground", [this](engine::SceneObject& o) {
            o.GetComponent<engine::MeshRenderer>()->sharedMaterial = &neutral;
            auto& recolorer = o.AddComponent<CellRecolorer>();
            recolorer.redPredicted = &redTint;
            recolorer.bluePredicted = &blueTint;
            WireGuideCell(recolorer, &clearPredictions);
        });
    }

    engine::Template& Pawn(const std::string& name, std::string_view tag) {
        // Any tag other than the red one selects the blue holder.
        ObjectHolder* holder = tag == kRedPawnTag ? &redHolder : &blueHolder;
        // The setup function runs after Pawn has returned and keeps only a view of the tag, so the
        // tag's characters must outlive this call. The constants passed by the constructor do.
        // Goal relies on the same rule, but copies its name.
        return CubeTemplate(name, [this, tag, holder](engine::SceneObject& o) {
            WirePawn(o, {std::string(tag), holder, &pawnAppeared, &pawnLeft});
        });
    }

    engine::Template& Goal(const std::string& name, std::string_view tag) {
        return CubeTemplate(name, [this, name, tag](engine::SceneObject& o) {
            auto& blinkObject = o.engine().CreateObject("blink", &o.transform());
            blinkObject.AddComponent<engine::MeshRenderer>().sharedMaterial = &blink;
            auto& source = o.AddComponent<engine::AudioSource>();
            source.clip = &hum;
            source.loop = true;
            // The source must not start by itself when the goal appears; sound is left to the
            // goal's behaviour.
            source.playOnAwake = false;
            source.SetVolume(0.5f);
            auto& goal = o.AddComponent<GoalCell>();
            goal.blinkObject = &blinkObject;
            goal.blinkMaterial = &blink;
            goal.winBlinkFrequency = 6;
            // The wiring hands back its relay, so the test can listen to the same enter and exit
            // reports. For the red goal they add "red goal reached" and "red goal left" to seen.
            TriggerShootEvent& relay = WireGoalCell(goal, std::string(tag), &winEvent);
            // What the level flow hears.
            relay.enterFunctions.Add([this, name] { seen.push_back(name + " reached"); });
            relay.exitFunctions.Add([this, name] { seen.push_back(name + " left"); });
        });
    }

    engine::Template& DoorTemplate() {
        return CubeTemplate("door", [this](engine::SceneObject& o) {
            auto& door = o.AddComponent<Door>();
            door.doorsList = &doors;
            door.gridManagerObject = &boardHolder;
            WireDoor(door);
        });
    }

    engine::Template& SwitchTemplate() {
        return CubeTemplate("switch", [this](engine::SceneObject& o) {
            auto& part = o.engine().CreateObject("switch part", &o.transform());
            part.AddComponent<engine::MeshRenderer>().sharedMaterial = &glow;
            auto& doorSwitch = o.AddComponent<DoorSwitch>();
            doorSwitch.doorsList = &doors;
            doorSwitch.switchObject = &part;
            doorSwitch.animationTime = 0.25f;
            // Read while the clone is being built, so setting switchArrival later does not change
            // switches that already exist. Left empty, it gives the switch no override and the
            // current set decides.
            o.GetComponent<AnimateGridCell>()->overrideIn = switchArrival;
            WireDoorSwitch(doorSwitch, BothPawns());
        });
    }

    engine::Template& FragileTemplate() {
        return CubeTemplate("fragile", [this](engine::SceneObject& o) {
            auto& fragile = o.AddComponent<FragileGround>();
            fragile.gridManagerObject = &boardHolder;
            fragile.indicatorStart.Add([this] { seen.push_back("crack on"); });
            fragile.indicatorEnd.Add([this] { seen.push_back("crack off"); });
            WireFragileGround(fragile, BothPawns());
        });
    }

    // Builds a board as the level flow does and lets the cells settle.
    void Build(const LevelImage& picture) {
        // The manager must be given the new grid here, as generating the level only returns it.
        manager.grid = generator.GenerateLevel(picture);
        // Half a second is 32 frames of 1/64 s, twice the 0.25 s switch animation.
        runner.AdvanceSeconds(0.5f);
    }

    // Null means either that no element stands on the cell or that the element lacks the
    // component; use the element grid directly to tell the two apart.
    template <class T>
    T* At(int x, int y) const {
        engine::SceneObject* element = generator.gridElements.get(x, y);
        return element ? element->GetComponent<T>() : nullptr;
    }
    // Ground is kept in a grid of its own, apart from the elements that At searches, so both can
    // be asked about the same cell.
    engine::SceneObject* GroundAt(int x, int y) const {
        return generator.gridGroundCells.get(x, y);
    }
};

}  // namespace tandem::testing
