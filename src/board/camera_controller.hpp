#pragma once

#include <vector>

#include "board/board_framing.hpp"
#include "engine/component.hpp"
#include "engine/input/input_source.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace tandem {

class GridGenerator;
class ObjectHolder;

// Frames the board: the camera sits over the board's centre plus an offset and zooms out with
// the board's size. A perspective camera then keeps its direction and moves until the whole
// board, every cell and what stands on it, fits the play area: the screen less its safe-area
// insets, the UI above and below the board, and a margin (above the controls below, or beside
// them when the board shows larger there). It frames again when the screen's size or the play
// area changes (a resize, a turn of the device).
class CameraController : public engine::Component {
  public:
    // Holder of the scene object that carries the GridGenerator.
    engine::Ref<ObjectHolder> gridGenerator;
    engine::Vec3 offset;
    float minZoom = 5.6f;
    float maxZoom = 11;
    float zoomLimiter = 10;
    // The camera on this object, taken when first started.
    engine::Ref<engine::Camera> cam;

    // The UI the board keeps clear of: the lower edge of each active element above bounds the
    // play area from above, the upper edge of each one below from below.
    std::vector<engine::Ref<engine::RectTransform>> edgesAbove;
    std::vector<engine::Ref<engine::RectTransform>> edgesBelow;
    // The margin around the board, as a share of the screen's smaller side.
    float marginShare = 0.04f;
    // A board smaller than this (scene units, both ways) is framed as if it were this big, so
    // that a tiny board is not blown up to fill the screen.
    float minFramedSize = 6;
    // The cells' sizes and heights the framed box is made of.
    BoardLayout layout;
    // The level title's box: the board is framed smaller when it would leave no room beside it
    // for the title at titleMinScale of its size.
    engine::Ref<engine::RectTransform> title;
    float titleMinScale = 0.45f;

    // Midpoint of the board's opposite corners plus offset.
    void MoveCamera();
    // minZoom + (maxZoom - minZoom) * clamp(d / zoomLimiter, 0, 1), d the distance from the
    // first non-black cell to the last corner: orthographic size, or field of view in degrees.
    void ZoomCamera();
    // MoveCamera, ZoomCamera, then (perspective) FitBoard.
    void RecalculateCamera();
    // Moves a perspective camera along its view so that the board fits the play area.
    void FitBoard();

    // The screen between the UI above and below (before the margin), the play area, and where
    // the board's box fell in it at the last framing (screen pixels).
    const ScreenArea& openArea() const { return openArea_; }
    const ScreenArea& playArea() const { return playArea_; }
    const ScreenArea& boardOnScreen() const { return boardOnScreen_; }
    bool framed() const { return framed_; }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    GridGenerator* Generator() const;
    engine::Camera* TheCamera();
    engine::Vec2 Viewport() const;
    std::vector<ScreenArea> CurrentOpenAreas(engine::Vec2 viewport) const;
    BoardBox FramedBox(const GridGenerator& generator) const;
    engine::Vec2 TitleSize() const;
    // The framing in `play`, kept smaller when `open` would leave no room for the title.
    FramedBoard FrameIn(const BoardBox& box, const FramingCamera& view, engine::Vec2 viewport,
                        const ScreenArea& open, const ScreenArea& play) const;
    void FitClipPlanes(engine::Camera& camera, const BoardBox& box) const;

    std::vector<ScreenArea> framedAreas_;
    ScreenArea openArea_;
    ScreenArea playArea_;
    ScreenArea boardOnScreen_;
    engine::Vec2 framedViewport_;
    bool framed_ = false;
};

// The open areas of a `viewport`-sized screen, where a board may be framed: the screen less
// `insets` and below the lowest of `above` (screen rectangles of the UI), first above the highest
// of `below`, then beside each one of `below` (clear of the others).
std::vector<ScreenArea> OpenAreasOf(engine::Vec2 viewport, const engine::ScreenInsets& insets,
                                    const std::vector<ScreenArea>& above,
                                    const std::vector<ScreenArea>& below);

}  // namespace tandem
