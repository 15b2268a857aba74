#pragma once

#include "board/cell_index.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {
class LineRenderer;
class Material;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace tandem {

class GridGenerator;

// Shows a hint on the board: an arrow from the pawn to move to the cell it would reach, and a
// frame on that cell, both in the pawn's colour; the frame breathes until the hint goes.
class HintMarker : public engine::Component {
  public:
    engine::Ref<engine::LineRenderer> arrow;
    engine::Ref<engine::SceneObject> target;  // the frame, a child object with a MeshRenderer
    engine::Ref<engine::Material> redLook;
    engine::Ref<engine::Material> blueLook;
    // Height of the arrow above the cells' origin: over the pawns' tops, so that no pawn hides
    // it when the target cell lies behind the pawn as the camera sees it.
    float arrowHeight = 0.9f;
    // Height of the target cell's frame (the ground's top is a little above 0).
    float frameHeight = 0.1f;
    // Length of the arrowhead's two strokes, in cells.
    float headLength = 0.3f;

    // The hint for the pawn on `from` (red or blue) to go to `to`, on `board`.
    void Show(const GridGenerator& board, CellIndex from, CellIndex to, bool red);
    void Hide();
    bool shown() const { return shown_; }

  protected:
    void Awake() override;

  private:
    engine::TweenHandle breathe_;
    bool shown_ = false;
};

}  // namespace tandem
