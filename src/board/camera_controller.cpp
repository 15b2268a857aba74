/*
 * Places and zooms the camera for the current board. A recalculation first sets a rough position
 * and zoom from the board's extent; a perspective camera is then moved to the spot where the
 * board's box fits the best of the open screen areas, and its clip planes follow. The viewport and
 * areas used are remembered, and after the first successful framing each late update compares them
 * with the current ones and frames again on a difference. The board's generator is looked up
 * through its holder on every use, and without it nothing is moved.
 */
#include "board/camera_controller.hpp"

#include <algorithm>

#include "board/grid_generator.hpp"
#include "core/object_holder.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/transform.hpp"

namespace tandem {
namespace {

ScreenArea AreaOf(engine::RectTransform& rect) {
    engine::Rect r = rect.screenRect();
    return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

// The screen rectangles of the elements that are on screen now.
std::vector<ScreenArea> ShownAreas(const std::vector<engine::Ref<engine::RectTransform>>& rects) {
    std::vector<ScreenArea> areas;
    for (const auto& ref : rects) {
        engine::RectTransform* rect = ref.get();
        if (!rect || !rect->gameObject().activeInHierarchy()) continue;
        areas.push_back(AreaOf(*rect));
    }
    return areas;
}

// The lengths are compared as well, so an element that appears or goes away counts as a change.
bool SameAreas(const std::vector<ScreenArea>& a, const std::vector<ScreenArea>& b) {
    auto same = [](const ScreenArea& x, const ScreenArea& y) {
        return x.left == y.left && x.bottom == y.bottom && x.right == y.right && x.top == y.top;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

// Without the empty test, an area inverted both ways would multiply two negative sides into a
// positive size.
float AreaSize(const ScreenArea& a) {
    return a.empty() ? 0 : a.width() * a.height();
}

}  // namespace

// On a 1000 by 600 screen without insets, one element below spanning x 400 to 600 and y 0 to 100
// gives three areas: the full width from y 100 up, then x 0 to 400 and x 600 to 1000, both from y
// 0. The first area is returned even when it is empty, so callers must test for that.
std::vector<ScreenArea> OpenAreasOf(engine::Vec2 viewport, const engine::ScreenInsets& insets,
                                    const std::vector<ScreenArea>& above,
                                    const std::vector<ScreenArea>& below) {
    ScreenArea screen{insets.left, insets.bottom, viewport.x - insets.right,
                      viewport.y - insets.top};
    for (const ScreenArea& a : above) screen.top = std::min(screen.top, a.bottom);
    ScreenArea over = screen;
    for (const ScreenArea& b : below) over.bottom = std::max(over.bottom, b.top);
    std::vector<ScreenArea> areas{over};
    // Beside each element below, down to the screen's foot: clear of the others below.
    for (const ScreenArea& b : below) {
        for (ScreenArea side : {ScreenArea{screen.left, screen.bottom, b.left, screen.top},
                                ScreenArea{b.right, screen.bottom, screen.right, screen.top}}) {
            // Overlaps is strict, so an element that merely touches the strip, as `b` itself does,
            // does not raise its bottom.
            for (const ScreenArea& other : below)
                if (other.Overlaps(side)) side.bottom = std::max(side.bottom, other.top);
            if (!side.empty()) areas.push_back(side);
        }
    }
    return areas;
}

void CameraController::Start() {
    cam = GetComponent<engine::Camera>();
}

void CameraController::LateUpdate() {
    // A new screen size or a moved edge of the play area frames the board again.
    if (!framed_) return;
    engine::Vec2 viewport = Viewport();
    if (viewport == framedViewport_ && SameAreas(CurrentOpenAreas(viewport), framedAreas_)) return;
    FitBoard();
}

// The order matters: FitBoard reads the field of view that ZoomCamera sets and replaces the
// position from MoveCamera. For an orthographic camera FitBoard returns at once, so the first two
// results stand.
void CameraController::RecalculateCamera() {
    MoveCamera();
    ZoomCamera();
    FitBoard();
}

void CameraController::MoveCamera() {
    GridGenerator* generator = Generator();
    if (!generator) return;
    engine::Vec3 corner = generator->GetGroundPosition(0, 0);
    engine::Vec3 opposite =
        generator->GetGroundPosition(generator->rows() - 1, generator->columns() - 1);
    transform().SetPosition((corner + opposite) * 0.5f + offset);
}

void CameraController::ZoomCamera() {
    GridGenerator* generator = Generator();
    if (!generator) return;
    engine::Camera* camera = TheCamera();
    if (!camera) return;
    float d = engine::Distance(generator->GetGroundFirst(true), generator->GetGroundFirst(false));
    // With the default limits, a distance of 5 gives t = 0.5 and a zoom of 5.6 + 5.4 * 0.5 = 8.3.
    // A zero limiter would divide by zero, so it means the largest zoom.
    float t = zoomLimiter != 0 ? std::clamp(d / zoomLimiter, 0.0f, 1.0f) : 1.0f;
    float zoom = minZoom + (maxZoom - minZoom) * t;
    if (camera->orthographic)
        camera->orthographicSize = zoom;
    else
        camera->fieldOfView = zoom;
}

void CameraController::FitBoard() {
    GridGenerator* generator = Generator();
    engine::Camera* camera = TheCamera();
    if (!generator || !camera || camera->orthographic || generator->rows() == 0) return;
    engine::Vec2 viewport = Viewport();
    // Recorded before an area is chosen, so if none is usable LateUpdate does not repeat the
    // attempt every frame, only after the next change.
    framedViewport_ = viewport;
    framedAreas_ = CurrentOpenAreas(viewport);
    FramingCamera view{transform().rotation(), camera->fieldOfView};
    BoardBox box = FramedBox(*generator);
    float margin = marginShare * std::min(viewport.x, viewport.y);
    // The open area that shows the board largest: above the controls, or beside them (on a wide
    // screen a tall board may be larger there). Ties go to the first, the one above.
    bool chosen = false;
    FramedBoard best;
    for (const ScreenArea& open : framedAreas_) {
        ScreenArea play = open.Inset(margin);
        if (play.empty()) continue;
        FramedBoard framing = FrameIn(box, view, viewport, open, play);
        // A later area must show the board more than 5% larger to win: against 100000 square
        // pixels, 104000 loses and 106000 wins. This keeps near ties from moving the board beside
        // the controls.
        if (chosen && AreaSize(framing.boardOnScreen) <= AreaSize(best.boardOnScreen) * 1.05f)
            continue;
        chosen = true;
        best = framing;
        openArea_ = open;
        playArea_ = play;
    }
    if (!chosen) return;
    // The position must be set before FitClipPlanes, which measures depths from the transform.
    transform().SetPosition(best.position);
    camera->lensShift = best.lensShift;
    boardOnScreen_ = best.boardOnScreen;
    FitClipPlanes(*camera, box);
    framed_ = true;
}

FramedBoard CameraController::FrameIn(const BoardBox& box, const FramingCamera& view,
                                      engine::Vec2 viewport, const ScreenArea& open,
                                      const ScreenArea& play) const {
    FramedBoard framing = FrameBoard(box, view, viewport, play);
    // No room left for the title beside the board: keep a band for it above.
    engine::Vec2 titleSize = TitleSize() * titleMinScale;
    if (SpotBeside(open, framing.boardOnScreen, titleSize).scale >= 0.999f) return framing;
    ScreenArea lower = play;
    // The title's band is measured from the top of the open area, not of the play area, so it may
    // use the margin. The extra pixel keeps the height positive when the title is taller than the
    // room.
    lower.top = std::max(lower.bottom + 1, open.top - titleSize.y);
    return FrameBoard(box, view, viewport, lower);
}

void CameraController::FitClipPlanes(engine::Camera& camera, const BoardBox& box) const {
    // Near and far planes close around the board, so depth keeps its precision on large boards.
    engine::Vec3 eye = transform().position(), forward = transform().forward();
    float nearest = 1e9f, farthest = 0;
    for (int i = 0; i < 8; ++i) {
        engine::Vec3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                            (i & 4) ? box.max.z : box.min.z};
        float depth = engine::Dot(corner - eye, forward);
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    // Room for what rises above the board's box (a drop-in from above, a hop at a win).
    camera.nearClipPlane = std::max(0.1f, nearest * 0.25f);
    // Corners at depths 10 to 20 give planes at 2.5 and 40. The far plane stays at least one unit
    // beyond the near one.
    camera.farClipPlane = std::max(camera.nearClipPlane + 1, farthest * 1.5f + 10);
}

BoardBox CameraController::FramedBox(const GridGenerator& generator) const {
    // Every cell that has ground, as the builder placed it.
    BoardBox box;
    bool any = false;
    // The footprint comes from the generator's own scale; of `layout` only the heights are used
    // here.
    const float half = generator.cellScale / 2;
    for (int x = 0; x < generator.rows(); ++x)
        for (int y = 0; y < generator.columns(); ++y) {
            if (!generator.GetGroundTransform(x, y)) continue;
            engine::Vec3 at = generator.GetGroundPosition(x, y);
            engine::Vec3 low{at.x - half, -layout.groundDepth, at.z - half};
            engine::Vec3 high{at.x + half, layout.topHeight, at.z + half};
            if (!any) box = {low, high};
            any = true;
            box.min = {std::min(box.min.x, low.x), low.y, std::min(box.min.z, low.z)};
            box.max = {std::max(box.max.x, high.x), high.y, std::max(box.max.z, high.z)};
        }
    // A small board is framed as a board of the least framed size around it.
    engine::Vec3 centre = box.centre();
    // A single cell from x 1.5 to 2.5 is widened around its centre 2 to -1 and 5 at the default
    // size of 6. A side already longer than that keeps its length, and the height is untouched.
    float least = minFramedSize / 2;
    box.min.x = std::min(box.min.x, centre.x - least);
    box.max.x = std::max(box.max.x, centre.x + least);
    box.min.z = std::min(box.min.z, centre.z - least);
    box.max.z = std::max(box.max.z, centre.z + least);
    return box;
}

// The size in screen pixels, through the canvas scale, to match the areas it is compared with. A
// missing or inactive title counts as zero.
engine::Vec2 CameraController::TitleSize() const {
    engine::RectTransform* rect = title.get();
    if (!rect || !rect->gameObject().activeInHierarchy()) return {};
    engine::Canvas* canvas = rect->rootCanvas();
    float scale = canvas ? canvas->scaleFactor() : 1;
    return rect->size() * scale;
}

std::vector<ScreenArea> CameraController::CurrentOpenAreas(engine::Vec2 viewport) const {
    auto& input = engine().Get<engine::Input>();
    return OpenAreasOf(viewport, input.safeAreaInsets(), ShownAreas(edgesAbove),
                       ShownAreas(edgesBelow));
}

engine::Vec2 CameraController::Viewport() const {
    auto& input = engine().Get<engine::Input>();
    return {float(input.screenWidth()), float(input.screenHeight())};
}

engine::Camera* CameraController::TheCamera() {
    // Asked before the first Start: take the camera now.
    if (!cam) cam = GetComponent<engine::Camera>();
    return cam.get();
}

GridGenerator* CameraController::Generator() const {
    ObjectHolder* holder = gridGenerator.get();
    if (!holder) return nullptr;
    engine::SceneObject* object = holder->held.get();
    return object ? object->GetComponent<GridGenerator>() : nullptr;
}

}  // namespace tandem
