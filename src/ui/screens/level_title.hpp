#pragma once

#include <string>

#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"

namespace tandem {

class BoolValue;
class CameraController;
class ColorValue;

// The level title: world and level numbers, each in its own colour ("03+" for a bonus world),
// that slide in from startingPosition when a level begins, rest at (0, 0) for timeOnScreen
// seconds and slide back out. A new title stops the running slide before it starts its own.
// With a framing camera, the title's holder (its parent) is first moved into the free space
// beside the board and scaled to fit it, and the title slides in from the side away from the
// board, so it never covers the board or the pawns.
class LevelTitle : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Text> worldText;
    float timeOnScreen = 1.5f;
    float animationTime = 0.6f;
    engine::Ease moveEasing = engine::Ease::OutBack;
    engine::Vec2 startingPosition{0, 300};
    engine::Ref<ColorValue> rightColor;
    engine::Ref<ColorValue> leftColor;
    engine::Ref<BoolValue> bonusWorld;
    engine::Ref<CameraController> framing;
    // Shown instead of the numbers when set (a level of no world's, by its name).
    std::string caption;

    // The colour markup "<color=#RRGGBBAA>" of `color`: each channel scaled to 0-255, rounded
    // and clamped, in upper-case hexadecimal.
    static std::string ColorTag(engine::Color color);

    void SetText(int world, int level);
    void FadeIn(int world, int level);
    void FadeOut();
    // Moves the holder beside the board as the camera framed it last.
    void PlaceBesideBoard();

    bool sliding() const { return sequence_.IsActive(); }

  protected:
    void Start() override;

  private:
    engine::SequenceHandle sequence_;
};

}  // namespace tandem
