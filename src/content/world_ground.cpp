/*
 * Gives a ground tile the mesh and material of the current world's look each time it is enabled.
 */
#include "content/world_ground.hpp"

#include "board/cell_recolorer.hpp"
#include "content/board_meshes.hpp"
#include "content/ground_looks.hpp"
#include "engine/engine.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace tandem {

void WorldGround::Awake() {
    // Picked once and kept, so a reused tile may change its look but not its variant.
    if (GroundLooks* l = looks.get()) variant_ = l->NextVariant();
}

void WorldGround::OnEnable() {
    TakeWorldLook();
}

void WorldGround::TakeWorldLook() {
    GroundLooks* l = looks.get();
    engine::MeshRenderer* renderer = tile.get();
    if (!l || !renderer) return;
    const GroundLooks::Look& look = l->Current();
    renderer->customMesh = &BoardMesh(engine(), look.shape, variant_);
    if (look.material) renderer->sharedMaterial = look.material;
    // Comes after the material change, so no earlier neutral look is kept.
    if (CellRecolorer* r = recolorer.get()) r->ForgetNeutral();
}

}  // namespace tandem
