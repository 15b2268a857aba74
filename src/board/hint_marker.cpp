/*
 * Shows a suggested move as a line arrow from one cell to another and a pulsing frame on the
 * destination, both in the look of the pawn's colour. Show may be called again while a hint is
 * visible: it moves the parts and restarts the pulse. Either part may be absent, and the other
 * still works.
 */
#include "board/hint_marker.hpp"

#include "board/grid_generator.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace tandem {

void HintMarker::Awake() {
    Hide();
}

void HintMarker::Show(const GridGenerator& board, CellIndex from, CellIndex to, bool red) {
    engine::Ref<engine::Material> look = red ? redLook : blueLook;
    engine::Vec3 tail = board.GetGroundPosition(from.x, from.y);
    engine::Vec3 tip = board.GetGroundPosition(to.x, to.y);
    tail.y = tip.y = arrowHeight;
    // The arrow starts at the pawn's edge and stops short of the cell's middle, where the
    // frame shows the cell.
    const engine::Vec3 along = (tip - tail).Normalized();
    // `along` turned a quarter in the ground plane: (1, 0, 0) gives (0, 0, 1).
    const engine::Vec3 side{-along.z, 0, along.x};
    tail = tail + along * 0.45f;
    tip = tip - along * 0.15f;
    if (engine::LineRenderer* line = arrow.get()) {
        line->sharedMaterial = look;
        // One unbroken line draws the whole arrow, so it returns to the tip between the two
        // strokes of the head.
        line->SetPositions(
            {tail, tip, tip - (along - side) * headLength, tip, tip - (along + side) * headLength});
    }
    if (engine::SceneObject* frame = target.get()) {
        engine::Vec3 at = board.GetGroundPosition(to.x, to.y);
        at.y = frameHeight;
        frame->transform().SetPosition(at);
        // An interrupted pulse may have left the frame smaller, so the size is restored for the
        // new one.
        frame->transform().localScale = engine::Vec3::One();
        for (auto* renderer : frame->GetComponentsInChildren<engine::MeshRenderer>(true))
            renderer->sharedMaterial = look;
        frame->SetActive(true);
        breathe_.Kill();
        breathe_ = engine::TweenLocalScale(frame->transform(), engine::Vec3{0.8f, 1, 0.8f}, 0.6f)
                       .SetEase(engine::Ease::InOutQuad)
                       .SetLoops(-1, engine::LoopType::Yoyo);
    }
    shown_ = true;
}

void HintMarker::Hide() {
    // The pulse repeats without end, so it has to be stopped here.
    breathe_.Kill();
    if (engine::LineRenderer* line = arrow.get()) line->SetPositionCount(0);
    if (engine::SceneObject* frame = target.get()) frame->SetActive(false);
    shown_ = false;
}

}  // namespace tandem
