#include "content/cell_looks.hpp"

#include "board/animate_grid_cell.hpp"
#include "content/board_kit.hpp"
#include "content/board_meshes.hpp"
#include "content/cell_behaviours.hpp"
#include "content/world_ground.hpp"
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
constexpr float kGroundTop = kBoardGroundTop;

// A tile that is the cell's own ground, drawn on the object itself (the guide cells recolour
// that renderer).
engine::MeshRenderer& AddTile(Engine& e, SceneObject& o, BoardShape shape,
                              engine::Ref<engine::Material> material) {
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    renderer.customMesh = &BoardMesh(e, shape);
    renderer.sharedMaterial = material;
    return renderer;
}

// The soft shadow cast on the ground under what stands on it: one material for all, made once.
engine::Ref<engine::Material> ShadowMaterial(Engine& e) {
    if (auto* m = e.assets().Find<engine::Material>("material_pawn_shadow")) return m;
    auto& m = e.assets().Create<engine::Material>("material_pawn_shadow", engine::shaders::kShadow);
    m.SetColor({0, 0, 0, 0.8f});
    return &m;
}

// Lying just above the ground under an element, `size` across, a little off towards where the
// sun's light goes, so that it shows beside the element as well as under it.
void AddContactShadow(Engine& e, SceneObject& o, float size) {
    auto& shadow =
        AddChildMesh(e, o, "shadow", MeshKind::Quad, {-0.08f, kGroundTop + 0.004f - 1.0f, 0.05f},
                     {size, size, 1}, ShadowMaterial(e));
    shadow.transform().localRotation = engine::Quat::Euler({90, 0, 0});  // facing up
}

// Something standing on the ground, `height` tall, drawn as `shape`, with its shadow.
void AddStanding(Engine& e, SceneObject& o, BoardShape shape, float height, float shadow,
                 engine::Ref<engine::Material> material) {
    float centre = kGroundTop + height / 2 - 1.0f;
    AddChildMesh(e, o, "model", BoardMesh(e, shape), {0, centre, 0}, {1, 1, 1}, material);
    AddContactShadow(e, o, shadow);
}

// A goal: its tile, with the frame and mark of the pawn it waits for, and the same marks
// lit up (hidden until a win).
void AddGoalLook(Engine& e, SceneObject& o, bool red, engine::Ref<engine::Material> tile,
                 engine::Ref<engine::Material> marks, engine::Ref<engine::Material> glow) {
    AddTile(e, o, BoardShape::PlainTile, tile);
    engine::Mesh& shape = BoardMesh(e, red ? BoardShape::RedGoalMarks : BoardShape::BlueGoalMarks);
    AddChildMesh(e, o, "frame", shape, {0, 0, 0}, {1, 1, 1}, marks);
    AddChildMesh(e, o, "glow", shape, {0, 0.004f, 0}, {1.02f, 1.1f, 1.02f}, glow)
        .gameObject()
        .SetActive(false);
}

}  // namespace

void BuildCellLook(Engine& e, BoardKit& kit, SceneObject& o, CellRole role) {
    auto& m = kit.materials;
    switch (role) {
        case CellRole::Ground: {
            auto& world = o.AddComponent<WorldGround>();
            world.looks = kit.groundLooks;
            world.tile = &AddTile(e, o, BoardShape::PlainTile, m.at("ground"));
            break;
        }
        case CellRole::RedGoal:
            AddGoalLook(e, o, true, m.at("red_goal"), m.at("red_pawn"), m.at("red_glow"));
            break;
        case CellRole::BlueGoal:
            AddGoalLook(e, o, false, m.at("blue_goal"), m.at("blue_pawn"), m.at("blue_glow"));
            break;
        case CellRole::Switch:
            AddTile(e, o, BoardShape::SwitchTile, m.at("switch"));
            break;
        case CellRole::Fragile:
            AddTile(e, o, BoardShape::FragileTile, m.at("fragile"));
            break;
        case CellRole::Door:
            AddStanding(e, o, BoardShape::Door, 0.9f, 1.55f, m.at("door"));
            break;
        case CellRole::Wall:
            // Low enough to show a pawn behind it.
            AddStanding(e, o, BoardShape::Wall, 1.05f, 1.7f, m.at("wall"));
            break;
        case CellRole::RedPawn:
            AddStanding(e, o, BoardShape::RedPawn, 0.8f, 1.5f, m.at("red_pawn"));
            break;
        case CellRole::BluePawn:
            AddStanding(e, o, BoardShape::BluePawn, 0.8f, 1.5f, m.at("blue_pawn"));
            break;
        case CellRole::Hole:
            break;
    }
}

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

engine::MeshRenderer& AddChildMesh(Engine& e, SceneObject& parent, const char* name,
                                   engine::Mesh& mesh, Vec3 localPosition, Vec3 scale,
                                   engine::Ref<engine::Material> material) {
    engine::MeshRenderer& renderer =
        AddChildMesh(e, parent, name, MeshKind::Cube, localPosition, scale, material);
    renderer.customMesh = &mesh;
    return renderer;
}

engine::Template& CreateCellTemplate(Engine& engine, BoardKit& kit, CellRole role,
                                     const std::string& name) {
    auto& t = engine.assets().Create<engine::Template>("template_" + name);
    BoardKit* k = &kit;
    t.SetFactory([k, role, name](Engine& e) -> SceneObject& {
        SceneObject& o = e.CreateObject(name);
        BuildCellLook(e, *k, o, role);
        auto& cell = o.AddComponent<AnimateGridCell>();
        cell.animationSet = k->animationSet;
        AddCellBehaviour(e, *k, o, role);
        return o;
    });
    return t;
}

}  // namespace tandem
