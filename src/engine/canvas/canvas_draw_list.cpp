/*
 * Flattens the active canvases into one bottom-first list of images and texts with corners in
 * screen pixels, and finds the topmost item that hides everything beneath it.
 * CollectCanvasDrawList refreshes canvases and layouts, then walks the elements and copies a
 * shared base item for each enabled image or text. The items hold plain pointers to graphics,
 * sprites, materials and layouts and own none of them. FindCover goes through the finished list
 * and relies on CoverOf, which combines an item's corners, colour and sprite.
 */
#include "engine/canvas/canvas_draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/render/surface_rules.hpp"

namespace engine {

float CanvasDrawItem::pixelsPerUnit() const {
    if (size.x <= 0) return 0;
    // Corners 0 and 3 bound the lower edge: 200 units drawn 100 pixels wide give 0.5.
    return (corners[3] - corners[0]).Length() / size.x;
}

// Steps from the upper-left corner along the quad's own edges, so rotation and scale carry over.
// With size {200, 100}, the point {50, 50} gives u = 0.25 and v = 0.5.
Vec2 CanvasDrawItem::FromTopLeft(Vec2 point) const {
    float u = size.x > 0 ? point.x / size.x : 0;
    float v = size.y > 0 ? point.y / size.y : 0;
    Vec2 right = corners[2] - corners[1];
    Vec2 down = corners[0] - corners[1];
    return corners[1] + right * u + down * v;
}

Color CanvasDrawItem::RunColor(const TextLayoutRun& run) const {
    // Starts from the run's colour, not from `color`, which already contains the tint and alphas
    // and would apply them twice.
    Color c = Modulate(run.color, graphic->stateTint());
    c.a *= graphic->shownAlpha() * groupAlpha;
    return c;
}

Color CanvasDrawItem::ImageColor() const {
    return material ? Modulate(color, MainColorOf(material)) : color;
}

namespace {

// Where `p` lies on the item's quad, (0, 0) at its lower-left and (1, 1) at its upper-right
// corner; nothing for a quad that is not a parallelogram of some area.
std::optional<Vec2> QuadCoordinates(const std::array<Vec2, 4>& c, Vec2 p) {
    Vec2 across = c[3] - c[0], up = c[1] - c[0];
    // Rounding aside, the corners of a rectangle moved by an affine map.
    float skew = (c[0] + c[2] - c[1] - c[3]).Length();
    // The tolerance grows with the quad: edges of 1000 and 500 pixels allow a skew of 0.15.
    if (skew > 1e-4f * (across.Length() + up.Length())) return std::nullopt;
    // Solves d = across * u + up * v by Cramer's rule. det is the signed area, so a mirrored quad
    // still works and a collapsed one has no answer.
    float det = across.x * up.y - across.y * up.x;
    if (det == 0) return std::nullopt;
    Vec2 d = p - c[0];
    return Vec2{(d.x * up.y - d.y * up.x) / det, (across.x * d.y - across.y * d.x) / det};
}

}  // namespace

CanvasCover CanvasDrawItem::CoverOf(ScreenSize drawable) const {
    if (kind != Kind::Image || drawable.width <= 0 || drawable.height <= 0)
        return CanvasCover::None;
    // Negated so that a NaN alpha also counts as not covering.
    if (!(ImageColor().a >= 1)) return CanvasCover::None;
    // The centres of the outermost pixels: the rasteriser fills a pixel whose centre is inside,
    // and the quad and the known part of a sprite are convex, so holding these four holds all.
    float x0 = 0.5f, y0 = 0.5f, x1 = drawable.width - 0.5f, y1 = drawable.height - 0.5f;
    std::array<Vec2, 4> at;
    Vec2 centres[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    for (int i = 0; i < 4; ++i) {
        std::optional<Vec2> q = QuadCoordinates(corners, centres[i]);
        if (!q || q->x <= 0 || q->x >= 1 || q->y <= 0 || q->y >= 1) return CanvasCover::None;
        at[i] = *q;
    }
    if (!sprite) return CanvasCover::Plain;
    bool inWhite = true;
    // Rescales the quad to -1..1 so that the radius is measured from the sprite's centre: q =
    // (0.75, 0.5) lies at distance 0.5.
    for (Vec2 q : at)
        inWhite = inWhite && (q * 2.0f - Vec2{1, 1}).Length() < sprite->opaqueWhiteRadius;
    if (inWhite) return CanvasCover::Plain;
    if (!sprite->opaque()) return CanvasCover::None;
    // Without pixels (opaque() has not run a loader) a sprite draws as plain white.
    return sprite->hasPixels() ? CanvasCover::Textured : CanvasCover::Plain;
}

int FindCover(const std::vector<CanvasDrawItem>& items, ScreenSize drawable) {
    // Going from the top down makes the first match the topmost; an empty list falls through to
    // -1.
    for (int i = int(items.size()) - 1; i >= 0; --i)
        if (items[size_t(i)].CoverOf(drawable) != CanvasCover::None) return i;
    return -1;
}

std::vector<CanvasDrawItem> CollectCanvasDrawList(Engine& engine) {
    EventSystem& events = engine.Get<EventSystem>();
    // Has to precede the walk, so that corners and text layouts match the current screen size.
    events.UpdateCanvases();
    std::vector<CanvasDrawItem> out;
    events.ForEachElement([&](const CanvasNode& node) {
        std::vector<Graphic*> graphics;
        for (const Ref<Graphic>& g : node.rect.parts().graphics)
            if (g && g->enabled()) graphics.push_back(g.get());
        // Only this element is left out; the walk still goes on to its children.
        if (graphics.empty()) return;

        CanvasDrawItem base;
        base.canvasSortingOrder = node.canvas.sortingOrder;
        Rect r = node.localRect();
        const Affine2& m = node.toScreen;
        base.corners = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                        m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
        float x0 = base.corners[0].x, x1 = x0, y0 = base.corners[0].y, y1 = y0;
        // After rotation any corner can be the extreme one, so all four are compared.
        for (Vec2 p : base.corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        base.screenBounds = {x0, y0, x1 - x0, y1 - y0};
        base.size = r.size();
        base.groupAlpha = node.group.alpha;

        for (Graphic* g : graphics) {
            CanvasDrawItem item = base;
            item.graphic = g;
            // The group alpha is folded into `color` here, while RunColor takes it from
            // groupAlpha.
            item.color = g->FinalColor(node.group.alpha);
            item.material = g->material.get();
            if (auto* image = dynamic_cast<Image*>(g)) {
                item.kind = CanvasDrawItem::Kind::Image;
                item.image = image;
                item.sprite = image->sprite.get();
            } else if (auto* text = dynamic_cast<Text*>(g)) {
                item.kind = CanvasDrawItem::Kind::Text;
                item.text = text;
                item.textLayout = &text->layout();
            } else {
                continue;
            }
            out.push_back(item);
        }
    });
    return out;
}

}  // namespace engine
