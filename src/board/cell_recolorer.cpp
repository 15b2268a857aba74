/*
 * Swaps the renderer's shared material for a predicted tint and puts the remembered one back on a
 * clear. A tint remembers the material first, then shows its own and switches the clear listener
 * on; a clear switches the listener off and restores.
 */
#include "board/cell_recolorer.hpp"

#include "core/game_event_listener.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace tandem {

void CellRecolorer::Start() {
    TakeNeutral();
}

void CellRecolorer::ToRed(bool red) {
    TakeNeutral();
    Show(red ? redPredicted : bluePredicted);
    if (GameEventListener* listener = clearListener.get()) listener->SetEnabled(true);
}

void CellRecolorer::ClearMaterial() {
    if (GameEventListener* listener = clearListener.get()) listener->SetEnabled(false);
    if (!neutralTaken_) return;  // never tinted: already neutral
    Show(neutral_);
}

// Leaves the renderer alone: if it still showed a tint, the next ToRed would remember that tint as
// neutral.
void CellRecolorer::ForgetNeutral() {
    if (GameEventListener* listener = clearListener.get()) listener->SetEnabled(false);
    neutralTaken_ = false;
    neutral_ = {};
}

void CellRecolorer::TakeNeutral() {
    if (neutralTaken_) return;
    engine::MeshRenderer* renderer = meshRenderer.get();
    // Nothing is marked as taken without a renderer, so a later tint tries again.
    if (!renderer) return;
    neutral_ = renderer->sharedMaterial;
    neutralTaken_ = true;
}

void CellRecolorer::Show(const engine::Ref<engine::Material>& material) {
    if (engine::MeshRenderer* renderer = meshRenderer.get()) renderer->sharedMaterial = material;
}

}  // namespace tandem
