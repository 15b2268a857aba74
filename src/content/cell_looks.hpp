#pragma once

#include <string>

#include "content/cell_catalogue.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
class Engine;
class Material;
class Mesh;
class MeshRenderer;
class SceneObject;
class Template;
}  // namespace engine

namespace tandem {

struct BoardKit;

// The template of one cell type: its look (meshes and materials), its pool component and the
// behaviour of its role, wired to the kit's shared assets.
// A child of `parent` drawn as `mesh` with `material`, at a local position and scale.
engine::MeshRenderer& AddChildMesh(engine::Engine& engine, engine::SceneObject& parent,
                                   const char* name, engine::MeshKind mesh,
                                   engine::Vec3 localPosition, engine::Vec3 scale,
                                   engine::Ref<engine::Material> material);

// The same, drawing a mesh made in code.
engine::MeshRenderer& AddChildMesh(engine::Engine& engine, engine::SceneObject& parent,
                                   const char* name, engine::Mesh& mesh, engine::Vec3 localPosition,
                                   engine::Vec3 scale, engine::Ref<engine::Material> material);

// The look of a cell of `role` on `o`, as the board's cells have it (a ground tile follows the
// world's ground look): the meshes and materials alone, with nothing that plays (the level
// editor draws its boards with it).
void BuildCellLook(engine::Engine& engine, BoardKit& kit, engine::SceneObject& o, CellRole role);

engine::Template& CreateCellTemplate(engine::Engine& engine, BoardKit& kit, CellRole role,
                                     const std::string& name);

}  // namespace tandem
