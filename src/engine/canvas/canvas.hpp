#pragma once

#include "engine/component.hpp"
#include "engine/math/vector.hpp"

namespace engine {

class RectTransform;

// How a canvas turns its reference resolution into screen pixels.
enum class CanvasScaleMode {
    // scale = min(screenW / refW, screenH / refH): the whole reference area is always visible
    // and the canvas grows beyond it along the longer screen axis. The default.
    Fit,
    MatchWidth,         // scale = screenW / refW
    MatchHeight,        // scale = screenH / refH
    ConstantPixelSize,  // scale = 1
};

// The root of a UI tree, drawn over the 3-D view. Its rectangle always covers the whole screen:
// its size is the screen size divided by the scale factor, in canvas units, and its Transform is
// driven from the screen (centre of the screen, uniform scale), so that the world position of
// every element under it reads in screen pixels with the origin at the bottom left.
//
// Root canvases are drawn and hit-tested by ascending `sortingOrder` (higher is on top); equal
// orders follow the hierarchy. A Canvas below another canvas is treated as a plain rectangle of
// the outer one. A root canvas is expected to sit at the scene root (or under unscaled parents):
// move a child rectangle, not the canvas, to slide content.
class Canvas : public Component {
  public:
    Vec2 referenceResolution{1080, 1920};
    CanvasScaleMode scaleMode = CanvasScaleMode::Fit;
    int sortingOrder = 0;

    // Canvas units to screen pixels.
    float scaleFactor() const;
    // The canvas size in canvas units (the screen size divided by the scale factor).
    Vec2 canvasSize() const;
    bool isRootCanvas() const;
    RectTransform& rectTransform() const;

    // Places the Transform and rectangle from the current screen size. Run every frame by the
    // event system and by every rectangle read; harmless to call again.
    void ApplyScreen();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
