#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "board/animate_grid_cell.hpp"
#include "board/animation_set.hpp"
#include "board/animation_variance.hpp"
#include "board/grid_cell_type.hpp"
#include "board/grid_cells.hpp"
#include "board/grid_generator.hpp"
#include "board/grid_manager.hpp"
#include "board/level_image.hpp"
#include "board/move_animation.hpp"
#include "board/scene_object_pool.hpp"
#include "core/asset_holder.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "engine/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/template.hpp"

namespace tandem::testing {

using engine::Color;
using engine::Vec3;

// Colours of the test cell types.
inline constexpr Color kRedStart{1, 0, 0, 1};
inline constexpr Color kBlueStart{0, 0, 1, 1};
inline constexpr Color kWallColor{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kGoalColor{0, 1, 0, 1};
inline constexpr Color W = Color::White();
inline constexpr Color B = Color::Black();

// A headless engine stepping 1/64 s, a board builder with its grid manager, and small cube
// templates (each with an AnimateGridCell and a MeshRenderer) that animate with a fixed 0.25 s
// slide of no distance, so objects stay where they are placed.
struct BoardFixture : ::testing::Test {
    engine::Engine engine;
    engine::HeadlessRunner runner{engine, 1.0f / 64.0f};
    engine::Assets& assets = engine.assets();

    AnimationVariance& variance = assets.Create<AnimationVariance>("fixed");
    MoveAnimation& slideIn = assets.Create<MoveAnimation>("slide in");
    MoveAnimation& slideOut = assets.Create<MoveAnimation>("slide out");
    AnimationSet& set = assets.Create<AnimationSet>("set");
    AssetHolder& currentSet = assets.Create<AssetHolder>("current set");

    GridCells& cells = assets.Create<GridCells>("cells");
    engine::SceneObject& boardObject = engine.CreateObject("board");
    GridGenerator& generator = boardObject.AddComponent<GridGenerator>();
    GridManager& manager = boardObject.AddComponent<GridManager>();

    BoardFixture() {
        variance.animationMinTime = variance.animationMaxTime = 0.25f;
        for (MoveAnimation* a : {&slideIn, &slideOut}) {
            a->animationVariance = &variance;
            a->easing = engine::Ease::Linear;
        }
        slideOut.reverseAnimation = true;
        set.in = &slideIn;
        set.out = &slideOut;
        currentSet.held = &set;
        cells.groundTemplate = &CubeTemplate("ground");
        generator.gridManager = &manager;
        generator.cells = &cells;
        manager.gridGen = &generator;
    }

    // A cube object with a cell animation; `extra` adds components to it.
    engine::Template& CubeTemplate(const std::string& name,
                                   std::function<void(engine::SceneObject&)> extra = {}) {
        auto& made = assets.Create<engine::Template>(name);
        made.SetFactory([this, name, extra](engine::Engine& e) -> engine::SceneObject& {
            auto& object = e.CreateObject(name);
            object.AddComponent<engine::MeshRenderer>();
            object.AddComponent<AnimateGridCell>().animationSet = &currentSet;
            if (extra) extra(object);
            return object;
        });
        return made;
    }

    GridCellType& CellType(const std::string& name, Color color, int gridID,
                           const engine::Template* object, bool withGround = true, int yLevel = 0) {
        auto& type = assets.Create<GridCellType>(name + " type");
        type.cellColorID = color;
        type.gridID = gridID;
        type.cellObject = object;
        type.withGround = withGround;
        type.yLevel = yLevel;
        cells.cells->push_back(&type);
        return type;
    }

    // Pawn starts and a wall (grid id 4), each on its own ground tile.
    void AddStandardTypes() {
        CellType("red start", kRedStart, GridManager::kRed, &CubeTemplate("red pawn"));
        CellType("blue start", kBlueStart, GridManager::kBlue, &CubeTemplate("blue pawn"));
        CellType("wall", kWallColor, GridManager::kBondBlocker, &CubeTemplate("wall"), true, 1);
    }

    // A picture from rows top to bottom.
    static LevelImage Picture(std::vector<std::vector<Color>> rows) {
        int height = static_cast<int>(rows.size());
        int width = height ? static_cast<int>(rows[0].size()) : 0;
        std::vector<Color> pixels;
        for (auto& row : rows) pixels.insert(pixels.end(), row.begin(), row.end());
        return LevelImage(width, height, std::move(pixels));
    }

    // Every pooled clone of every pool, handed out or queued.
    int ClonesCreated() const {
        int total = 0;
        for (const auto& pool : generator.pools)
            if (pool) total += pool->clonesCreated();
        return total;
    }

    int QueuedObjects() const {
        int total = 0;
        for (const auto& pool : generator.pools)
            if (pool) total += static_cast<int>(pool->objects.size());
        return total;
    }

    // Active objects carrying a cell animation.
    int ActiveCells() const {
        return static_cast<int>(engine.FindObjectsOfType<AnimateGridCell>().size());
    }

    // A listener on `event` that runs `call` when raised.
    void Listen(GameEvent& event, std::function<void()> call) {
        engine::Engine::ConstructionScope scope(engine);  // the event is set before OnEnable
        auto& listener =
            engine.CreateObject("listener of " + event.name()).AddComponent<GameEventListener>();
        listener.event = &event;
        listener.response.Add(std::move(call));
    }
};

}  // namespace tandem::testing
