#include "content/cell_looks.hpp"

#include "board/animate_grid_cell.hpp"
#include "content/board_kit.hpp"
#include "content/cell_behaviours.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace tandem {
namespace {

using engine::Engine;
using engine::MeshKind;
using engine::SceneObject;
using engine::Vec3;

// Elements standing one step up (pawns, doors, walls) sit at height 1; their model hangs below
// the object's origin so that it rests on the ground tile.
constexpr float kGroundTop = 0.05f;

// A tile that is the cell's own ground, drawn on the object itself.
engine::MeshRenderer& AddTile(SceneObject& o, engine::Ref<engine::Material> material) {
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    renderer.mesh = MeshKind::Tile;
    renderer.sharedMaterial = material;
    return renderer;
}

// A block standing on the ground: `height` units tall, `width` units wide.
void AddBlock(Engine& e, SceneObject& o, float width, float height,
              engine::Ref<engine::Material> material) {
    float centre = kGroundTop + height / 2 - 1.0f;
    AddChildMesh(e, o, "model", MeshKind::Cube, {0, centre, 0}, {width, height, width}, material);
}

// The soft shadow a pawn casts on the ground under it: one material for every pawn, made once.
engine::Ref<engine::Material> ShadowMaterial(Engine& e) {
    if (auto* m = e.assets().Find<engine::Material>("material_pawn_shadow")) return m;
    auto& m = e.assets().Create<engine::Material>("material_pawn_shadow", engine::shaders::kShadow);
    m.SetColor({0, 0, 0, 0.5f});
    return &m;
}

// A pawn: its block and, lying just above the ground, a shadow a little wider than it.
void AddPawnLook(Engine& e, SceneObject& o, engine::Ref<engine::Material> material) {
    AddBlock(e, o, 0.8f, 0.8f, material);
    auto& shadow = AddChildMesh(e, o, "shadow", MeshKind::Quad, {0, kGroundTop + 0.004f - 1.0f, 0},
                                {1.35f, 1.35f, 1}, ShadowMaterial(e));
    shadow.transform().localRotation = engine::Quat::Euler({90, 0, 0});  // facing up
}

// A goal: its tile, framed in the colour of the pawn it waits for.
void AddGoalLook(Engine& e, SceneObject& o, engine::Ref<engine::Material> tile,
                 engine::Ref<engine::Material> frame) {
    AddTile(o, tile);
    AddChildMesh(e, o, "frame", MeshKind::Frame, {0, engine::kTileHeight * 0.35f, 0},
                 {0.86f, 0.6f, 0.86f}, frame);
}

void BuildLook(Engine& e, BoardKit& kit, SceneObject& o, CellRole role) {
    auto& m = kit.materials;
    switch (role) {
        case CellRole::Ground:
            AddTile(o, m.at("ground"));
            break;
        case CellRole::RedGoal:
            AddGoalLook(e, o, m.at("red_goal"), m.at("red_pawn"));
            break;
        case CellRole::BlueGoal:
            AddGoalLook(e, o, m.at("blue_goal"), m.at("blue_pawn"));
            break;
        case CellRole::Switch:
            AddTile(o, m.at("switch"));
            break;
        case CellRole::Fragile:
            AddTile(o, m.at("fragile")).mesh = MeshKind::SplitTile;  // split: it may break
            break;
        case CellRole::Door:
            AddBlock(e, o, 0.9f, 0.9f, m.at("door"));
            break;
        case CellRole::Wall:
            AddBlock(e, o, 1.0f, 1.05f, m.at("wall"));  // low enough to show a pawn behind it
            break;
        case CellRole::RedPawn:
            AddPawnLook(e, o, m.at("red_pawn"));
            break;
        case CellRole::BluePawn:
            AddPawnLook(e, o, m.at("blue_pawn"));
            break;
        case CellRole::Hole:
            break;
    }
}

}  // namespace

engine::MeshRenderer& AddChildMesh(Engine& e, SceneObject& parent, const char* name, MeshKind mesh,
                                   Vec3 localPosition, Vec3 scale,
                                   engine::Ref<engine::Material> material) {
    SceneObject& model = e.CreateObject(name, &parent.transform());
    model.transform().localPosition = localPosition;
    model.transform().localScale = scale;
    auto& renderer = model.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.sharedMaterial = material;
    return renderer;
}

engine::Template& CreateCellTemplate(Engine& engine, BoardKit& kit, CellRole role,
                                     const std::string& name) {
    auto& t = engine.assets().Create<engine::Template>("template_" + name);
    BoardKit* k = &kit;
    t.SetFactory([k, role, name](Engine& e) -> SceneObject& {
        SceneObject& o = e.CreateObject(name);
        BuildLook(e, *k, o, role);
        auto& cell = o.AddComponent<AnimateGridCell>();
        cell.animationSet = k->animationSet;
        AddCellBehaviour(e, *k, o, role);
        return o;
    });
    return t;
}

}  // namespace tandem
