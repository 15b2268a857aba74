#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace tandem {

class GameEventListener;

// On ground cells: tints the cell where a pawn's next move would land, and back.
class CellRecolorer : public engine::Component {
  public:
    engine::Ref<engine::Material> redPredicted;
    engine::Ref<engine::Material> bluePredicted;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // The listener that brings the cell back to neutral; it is on only while the cell is
    // tinted, so a clear costs the tinted cells alone, not the whole board (optional).
    engine::Ref<GameEventListener> clearListener;

    // true: the red pawn's tint; false: the blue pawn's.
    void ToRed(bool red);
    // Back to the renderer's own material.
    void ClearMaterial();
    // The renderer's material was given a new look (a pooled tile placed in another world): the
    // next tint takes the material it then has as the cell's own.
    void ForgetNeutral();

  protected:
    void Start() override;

  private:
    // Remembers the renderer's material as Neutral, once: a tint asked for before the first
    // Start must not be taken for the cell's own look.
    void TakeNeutral();
    void Show(const engine::Ref<engine::Material>& material);

    engine::Ref<engine::Material> neutral_;
    bool neutralTaken_ = false;
};

}  // namespace tandem
