/*
 * Shows a draft grid as a board of 3D cells with a transparent button over each, and reports the
 * cells that are tapped or slid over. Each LateUpdate fetches the current drawing, rebuilds what
 * differs from shown_, fits the camera to the free part of the screen and, if the framing changed,
 * lays the buttons over the cells again. Update follows the pointer and turns a slide into one
 * stroke. cells_ and buttons_ share one index, x * columns + y, taken from shown_, so all three
 * have to change together.
 */
#include "scenes/editor/draft_board_view.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/camera_controller.hpp"
#include "content/board_kit.hpp"
#include "content/board_meshes.hpp"
#include "content/cell_looks.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_object.hpp"
#include "scenes/menu/menu_parts.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

// As the board builder lays cells out: one unit across, 0.2 apart, centred on the origin.
constexpr float kCellSize = 1;
constexpr float kPadding = 0.2f;

// Rows run along x and columns along z. With 3 rows x is -1.5, -0.3 and 0.9: steps of 1.2, a cell
// and its padding.
engine::Vec3 GroundPosition(const DraftGrid& grid, CellIndex c) {
    const float halfRows = static_cast<float>(grid.rows) / 2.0f;
    const float halfColumns = static_cast<float>(grid.columns) / 2.0f;
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    return {kPadding * x + (x - halfRows) * kCellSize, 0,
            kPadding * y + (y - halfColumns) * kCellSize};
}

// Spans the outer edges of the first and last cells, from the bottom of the ground to the top of
// the tiles. For 3 rows x runs from -2 to 1.4.
BoardBox BoxOf(const DraftGrid& grid) {
    const BoardLayout layout;
    const engine::Vec3 first = GroundPosition(grid, {0, 0});
    const engine::Vec3 last = GroundPosition(grid, {grid.rows - 1, grid.columns - 1});
    const float half = kCellSize / 2;
    return {{first.x - half, -layout.groundDepth, first.z - half},
            {last.x + half, layout.topHeight, last.z + half}};
}

ScreenArea AreaOf(engine::RectTransform& rect) {
    engine::Rect r = rect.screenRect();
    return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

// Bars that are gone or hidden are left out, which gives their space back to the board.
std::vector<ScreenArea> ShownAreas(const std::vector<engine::Ref<engine::RectTransform>>& rects) {
    std::vector<ScreenArea> areas;
    for (const auto& ref : rects)
        if (engine::RectTransform* rect = ref.get(); rect && rect->gameObject().activeInHierarchy())
            areas.push_back(AreaOf(*rect));
    return areas;
}

bool SameArea(const ScreenArea& a, const ScreenArea& b) {
    return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

}  // namespace

// The point is lifted to the top of the ground, where the button has to lie. The index may be
// outside the grid; PlaceButtons relies on that for cells at the edge.
engine::Vec3 DraftBoardView::CellCentre(CellIndex c) const {
    engine::Vec3 at = GroundPosition(shown_, c);
    at.y = kBoardGroundTop;
    return at;
}

engine::Button* DraftBoardView::ButtonAt(CellIndex c) const {
    if (!shown_.contains(c)) return nullptr;
    const size_t i =
        static_cast<size_t>(c.x) * static_cast<size_t>(shown_.columns) + static_cast<size_t>(c.y);
    return i < buttons_.size() ? buttons_[i].get() : nullptr;
}

const CellSpec* DraftBoardView::SpecOf(CellRole role) const {
    return catalogue.FindRole(role);
}

// A hit on anything other than a cell's button counts as no cell.
CellIndex DraftBoardView::CellUnder(engine::Vec2 screen) const {
    engine::SceneObject* hit = engine().Get<engine::EventSystem>().Raycast(screen);
    if (!hit) return CellIndex::None();
    for (int x = 0; x < shown_.rows; ++x)
        for (int y = 0; y < shown_.columns; ++y)
            if (engine::Button* b = ButtonAt({x, y}); b && &b->gameObject() == hit) return {x, y};
    return CellIndex::None();
}

void DraftBoardView::Update() {
    // A tap paints through the cell's button; a slide paints every cell it crosses.
    auto& input = engine().Get<engine::Input>();
    if (input.pointerWentDown()) {
        pressedOn_ = CellUnder(input.pointerPosition());
        slidTo_ = pressedOn_;
        slid_ = false;
    }
    // The update in which the pointer goes up is still treated as part of the slide, so the cell
    // it ends on is painted; the stroke closes in the update after it.
    if (!input.pointerPressed() && !input.pointerWentUp()) {
        if (slid_ && onStroke) onStroke(false);
        slid_ = false;
        pressedOn_ = CellIndex::None();
        return;
    }
    // A press that began off the cells paints nothing, even if it slides onto the board.
    if (pressedOn_.IsNone() || !onCellPressed) return;
    const CellIndex under = CellUnder(input.pointerPosition());
    if (under.IsNone() || under == slidTo_) return;
    // Until the pointer reaches a second cell the press may still be a tap, so the first cell is
    // painted late. Pressing A and sliding over B to C gives onStroke(true), A, B, C, then
    // onStroke(false).
    if (!slid_) {
        slid_ = true;
        if (onStroke) onStroke(true);
        onCellPressed(pressedOn_);
    }
    slidTo_ = under;
    onCellPressed(under);
}

void DraftBoardView::LateUpdate() {
    // Show comes first because a new grid size clears framed_, which makes Frame fit the camera,
    // and PlaceButtons follow it, in the same update.
    if (drawing) Show(drawing());
    if (Frame()) PlaceButtons();
}

// The buttons' handlers hold a bare pointer to this view, so the buttons must not outlive it.
void DraftBoardView::OnDestroy() {
    ClearAll();
}

void DraftBoardView::ClearAll() {
    for (auto& cell : cells_)
        if (engine::SceneObject* o = cell.get()) engine().Destroy(*o);
    for (auto& button : buttons_)
        if (engine::Button* b = button.get()) engine().Destroy(b->gameObject());
    cells_.clear();
    buttons_.clear();
}

void DraftBoardView::Show(const DraftGrid& grid) {
    if (grid == shown_) return;
    const bool sameSize = grid.rows == shown_.rows && grid.columns == shown_.columns;
    if (!sameSize) {
        ClearAll();
        // BuildCell takes the column count and the positions from shown_ and writes into cells_
        // without a range check, so both are set up before the first cell is built.
        shown_ = grid;
        cells_.resize(grid.roles.size());
        for (int x = 0; x < grid.rows; ++x)
            for (int y = 0; y < grid.columns; ++y) BuildCell({x, y}, grid.at({x, y}));
        framed_ = false;
        engine::RectTransform* layer = cellLayer.get();
        if (!layer) return;
        // Buttons are added row by row, the order in which ButtonAt looks them up.
        for (int x = 0; x < grid.rows; ++x) {
            for (int y = 0; y < grid.columns; ++y) {
                engine::Button& button = ui_kit::MakeButton(
                    engine(), "Cell " + std::to_string(x) + "," + std::to_string(y),
                    layer->transform(), "", engine::Color(1, 1, 1, 0), {10, 10}, 10);
                auto& rect = *button.GetComponent<engine::RectTransform>();
                // Anchored to the layer's lower left corner, since PlaceButtons gives positions
                // measured from there; the size of 10 by 10 holds until then.
                rect.SetAnchors({0, 0}, {0, 0});
                const CellIndex c{x, y};
                menu::OnPress(button, [this, c] {
                    if (onCellPressed) onCellPressed(c);
                });
                buttons_.emplace_back(&button);
            }
        }
        return;
    }
    // At the same size just the changed cells are rebuilt, and the buttons and the framing stay as
    // they are.
    for (int x = 0; x < grid.rows; ++x) {
        for (int y = 0; y < grid.columns; ++y) {
            if (grid.at({x, y}) == shown_.at({x, y})) continue;
            shown_.at({x, y}) = grid.at({x, y});
            BuildCell({x, y}, grid.at({x, y}));
        }
    }
}

void DraftBoardView::BuildCell(CellIndex c, CellRole role) {
    const size_t i =
        static_cast<size_t>(c.x) * static_cast<size_t>(shown_.columns) + static_cast<size_t>(c.y);
    if (engine::SceneObject* old = cells_[i].get()) engine().Destroy(*old);
    // The slot is emptied first because a hole, or a view without a kit, leaves it so.
    cells_[i] = nullptr;
    BoardKit* k = kit.get();
    if (!k || role == CellRole::Hole) return;
    engine::Engine& e = engine();
    engine::Engine::ConstructionScope scope(e);
    const engine::Vec3 ground = GroundPosition(shown_, c);
    engine::SceneObject& cell = e.CreateObject("Draft cell", &transform());
    cell.transform().localPosition = ground;
    const CellSpec* spec = SpecOf(role);
    const int height = spec ? spec->yLevel : 0;
    // A role at level 0 is the cell's own tile. A role at another level is a separate element
    // raised by that many units, with a ground tile below it if its spec asks for one.
    if (height == 0) {
        BuildCellLook(e, *k, cell, role);
    } else {
        if (!spec || spec->withGround) BuildCellLook(e, *k, cell, CellRole::Ground);
        engine::SceneObject& element = e.CreateObject("Element", &cell.transform());
        element.transform().localPosition = {0, static_cast<float>(height), 0};
        BuildCellLook(e, *k, element, role);
    }
    cells_[i] = &cell;
}

// Returns true if the camera was fitted anew, which tells LateUpdate that the buttons have to
// move.
bool DraftBoardView::Frame() {
    engine::Camera* cam = camera.get();
    if (!cam || shown_.rows == 0) return false;
    auto& input = engine().Get<engine::Input>();
    const engine::Vec2 viewport{float(input.screenWidth()), float(input.screenHeight())};
    const std::vector<ScreenArea> open = OpenAreasOf(
        viewport, input.safeAreaInsets(), ShownAreas(edgesAbove), ShownAreas(edgesBelow));
    const bool same =
        std::equal(open.begin(), open.end(), framedAreas_.begin(), framedAreas_.end(), SameArea);
    if (framed_ && viewport == framedViewport_ && same) return false;
    // Recorded before a fit is found: if no area is large enough, the search is not repeated until
    // the viewport, the open areas or the grid size change.
    framed_ = true;
    framedViewport_ = viewport;
    framedAreas_ = open;
    const float margin = marginShare * std::min(viewport.x, viewport.y);
    const BoardBox box = BoxOf(shown_);
    const FramingCamera view{cam->transform().rotation(), cam->fieldOfView};
    // The open area that shows the board largest: above the lower bars, or beside them.
    std::optional<FramedBoard> best;
    auto size = [](const ScreenArea& a) { return a.empty() ? 0 : a.width() * a.height(); };
    for (const ScreenArea& area : open) {
        const ScreenArea play = area.Inset(margin);
        if (play.empty()) continue;
        FramedBoard framing = FrameBoard(box, view, viewport, play);
        // A later area has to show the board more than 5 percent larger to win: against 100000
        // square pixels it needs over 105000. Near ties therefore stay with the earlier area.
        if (!best || size(framing.boardOnScreen) > size(best->boardOnScreen) * 1.05f)
            best = framing;
    }
    if (!best) return false;
    cam->transform().SetPosition(best->position);
    cam->lensShift = best->lensShift;
    boardOnScreen_ = best->boardOnScreen;
    // Clip planes close around the board keep the depth precise.
    const engine::Vec3 eye = best->position, forward = cam->transform().forward();
    float nearest = 1e9f, farthest = 0;
    // The three bits of i choose between min and max on x, y and z: i = 5 is max x, min y, max z.
    // Depth is measured along the view direction, as the clip planes are.
    for (int i = 0; i < 8; ++i) {
        engine::Vec3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                            (i & 4) ? box.max.z : box.min.z};
        const float depth = engine::Dot(corner - eye, forward);
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    // Depths from 10 to 20 give planes at 5 and 35. The lower limits keep the near plane positive
    // and the far plane beyond it when a corner is very close to the eye or behind it.
    cam->nearClipPlane = std::max(0.1f, nearest * 0.5f);
    cam->farClipPlane = std::max(cam->nearClipPlane + 1, farthest * 1.5f + 5);
    return true;
}

void DraftBoardView::PlaceButtons() {
    engine::Camera* cam = camera.get();
    engine::RectTransform* layer = cellLayer.get();
    if (!cam || !layer || buttons_.empty()) return;
    engine::Canvas* canvas = layer->rootCanvas();
    // Projected points are in screen pixels, while the button's size and position are in canvas
    // units, hence the divisions by scale.
    const float scale = canvas ? canvas->scaleFactor() : 1;
    const engine::Vec2 viewport = framedViewport_;
    auto screenOf = [&](CellIndex c) {
        const engine::Vec3 p = cam->WorldToScreenPoint(CellCentre(c), viewport);
        return engine::Vec2{p.x, p.y};
    };
    for (int x = 0; x < shown_.rows; ++x) {
        for (int y = 0; y < shown_.columns; ++y) {
            engine::Button* button = ButtonAt({x, y});
            if (!button) continue;
            // A button as large as the cell's step on the screen in each direction, so that
            // the buttons tile the board without overlapping.
            const engine::Vec2 at = screenOf({x, y});
            // The two neighbours lie two steps apart, so half their distance is one step.
            // Neighbours 240 pixels apart give 120, and the factor 0.96 leaves a narrow gap at
            // 115.2 pixels, or 57.6 units at a scale of 2.
            const engine::Vec2 down = screenOf({x + 1, y}) - screenOf({x - 1, y});
            const engine::Vec2 across = screenOf({x, y + 1}) - screenOf({x, y - 1});
            const float width = std::abs(across.x) * 0.5f, height = std::abs(down.y) * 0.5f;
            auto& rect = *button->GetComponent<engine::RectTransform>();
            rect.sizeDelta = {width * 0.96f / scale, height * 0.96f / scale};
            rect.SetAnchoredPosition({at.x / scale, at.y / scale});
        }
    }
}

}  // namespace tandem
