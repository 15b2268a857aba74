#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/pointer_events.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/subsystem.hpp"

namespace engine {

class Canvas;
class Engine;

// The pointer as the UI sees it: whether there is one (a mouse, or a finger on the screen), its
// position in screen pixels (origin bottom left) and whether it is pressed. A press that ends
// canceled (focus lost) releases without a click.
struct PointerState {
    bool present = false;
    Vec2 position;
    bool pressed = false;
    bool canceled = false;
};

// One element met by the canvas walk: its rectangle (synced, so its Transform reads true), its
// canvas, the combined state of the canvas groups above it, its size and its map from local
// space (relative to the pivot) to screen pixels.
struct CanvasNode {
    RectTransform& rect;
    Canvas& canvas;
    GroupState group;
    Vec2 size;
    Affine2 toScreen;

    Rect localRect() const;
};

// The canvas subsystem (Engine::Get<EventSystem>(), created by the first canvas): knows the
// screen size and the root canvases, keeps layouts current and turns the pointer into pointer
// events.
//
// The pointer and the screen size come from Input (created with the event system, so it always
// polls first): the first touch when there is one, else the mouse once it has been seen. Tests
// and tools may set the pointer or the screen size directly instead.
//
// Every frame, in the input stage right after Input has polled: canvases are fitted to the
// screen, changed layouts run again, then the pointer is hit-tested and enter/exit/down/up/click
// are sent. Before drawing, canvases and layouts are
// brought up to date again so changes made by Update and tweens show in the same frame.
//
// Hit testing: the top-most raycast target under the pointer wins. Canvases are stacked by
// sorting order (then hierarchy order), elements by hierarchy order (children over parents,
// later siblings over earlier ones). A graphic is a raycast target when it is enabled on an
// active object, has raycastTarget set, no canvas group above it turns blocksRaycasts off, the
// point is inside its (scaled, rotated) rectangle and the graphic accepts the point (images
// with an alpha threshold refuse transparent pixels). Opacity plays no part: an invisible
// control still takes touches.
class EventSystem : public Subsystem {
  public:
    explicit EventSystem(Engine& engine);

    // The screen size in pixels: the one set here, else Input's.
    Vec2 screenSize() const;
    void SetScreenSize(Vec2 pixels) { screenOverride_ = pixels; }

    // Replaces Input as the pointer: this state is used from the next frame on, or a source
    // polled once a frame.
    void SetPointer(PointerState pointer) { pointer_ = pointer, manualPointer_ = true; }
    void SetPointerSource(std::function<PointerState()> source) { source_ = std::move(source); }
    // The pointer of the current frame.
    const PointerState& pointer() const { return pointer_; }

    // How far, in pixels, a press may move and still be a tap: a few millimetres of the screen
    // (Input's density), or the distance set here.
    float dragThreshold() const;
    void SetDragThreshold(float pixels) { dragThresholdOverride_ = pixels; }
    static constexpr float kDragThresholdMillimetres = 3.0f;

    // The object of the top-most raycast target under a screen point, or null.
    SceneObject* Raycast(Vec2 screenPoint);
    // The object last found under the pointer, or null.
    SceneObject* hovered() const { return hit_.get(); }

    // Root canvases, bottom first.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // Visits every element of every active root canvas in drawing order: canvases bottom
    // first, each depth first in sibling order, parents before children. Inactive subtrees are
    // skipped.
    void ForEachElement(const std::function<void(const CanvasNode&)>& visit);
    // Fits canvases to the screen and reruns changed layouts.
    void UpdateCanvases();

    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Logs a warning the first time a given text is reported.
    void WarnOnce(std::string_view text);

    void OnStage(Stage stage) override;

  private:
    PointerState ReadInput();
    void ProcessPointer();
    void Press(SceneObject* hit);
    void Release(SceneObject* hit);
    void UpdateHover(SceneObject* hit);
    void FollowDrag();

    Engine& engine_;
    Vec2 screenOverride_;
    float dragThresholdOverride_ = 0;
    Ref<SceneObject> pressStart_;  // the object under the pointer when the press began
    Ref<SceneObject> dragTaker_;
    PointerState pointer_;
    bool manualPointer_ = false;
    bool mouseSeen_ = false;
    std::function<PointerState()> source_;
    bool wasPressed_ = false;
    PointerEventData eventData_;
    Ref<SceneObject> hit_;
    std::vector<Ref<SceneObject>> hoverChain_;  // hit object first, then its ancestors
    std::vector<Ref<Canvas>> canvases_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
