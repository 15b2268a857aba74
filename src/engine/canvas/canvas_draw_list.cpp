#include "engine/canvas/canvas_draw_list.hpp"

#include <algorithm>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"

namespace engine {

float CanvasDrawItem::pixelsPerUnit() const {
    if (size.x <= 0) return 0;
    return (corners[3] - corners[0]).Length() / size.x;
}

Vec2 CanvasDrawItem::FromTopLeft(Vec2 point) const {
    float u = size.x > 0 ? point.x / size.x : 0;
    float v = size.y > 0 ? point.y / size.y : 0;
    Vec2 right = corners[2] - corners[1];
    Vec2 down = corners[0] - corners[1];
    return corners[1] + right * u + down * v;
}

Color CanvasDrawItem::RunColor(const TextLayoutRun& run) const {
    Color c = Modulate(run.color, graphic->stateTint());
    c.a *= graphic->shownAlpha() * groupAlpha;
    return c;
}

std::vector<CanvasDrawItem> CollectCanvasDrawList(Engine& engine) {
    EventSystem& events = engine.Get<EventSystem>();
    events.UpdateCanvases();
    std::vector<CanvasDrawItem> out;
    events.ForEachElement([&](const CanvasNode& node) {
        std::vector<Graphic*> graphics;
        for (const Ref<Graphic>& g : node.rect.parts().graphics)
            if (g && g->enabled()) graphics.push_back(g.get());
        if (graphics.empty()) return;

        CanvasDrawItem base;
        base.canvasSortingOrder = node.canvas.sortingOrder;
        Rect r = node.localRect();
        const Affine2& m = node.toScreen;
        base.corners = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                        m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
        float x0 = base.corners[0].x, x1 = x0, y0 = base.corners[0].y, y1 = y0;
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
