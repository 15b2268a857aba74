/*
 * Recomputes the whole grid every late update, so children added, hidden or reordered fall into
 * place without any call.
 */
#include "scenes/menu/grid_placer.hpp"

#include <vector>

#include "engine/canvas/rect_transform.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void GridPlacer::LateUpdate() {
    std::vector<engine::RectTransform*> children;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().activeSelf())
            children.push_back(&engine::RequireRectTransform(child->gameObject()));
    // Rounds up, so a part-filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    // `columns` must be at least 1.
    int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    float width = columns * cell.x + (columns - 1) * spacing.x;
    float height = rows * cell.y + (rows - 1) * spacing.y;
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        if (rightToLeft) col = columns - 1 - col;
        engine::RectTransform& r = *children[i];
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r.pivot = {0.5f, 0.5f};
        r.sizeDelta = cell;
        // Offsets run from the grid's centre: three 280 wide columns with gaps of 20 span 880,
        // putting the cell centres at -300, 0 and 300.
        r.SetAnchoredPosition({-width / 2 + cell.x / 2 + col * (cell.x + spacing.x),
                               height / 2 - cell.y / 2 - row * (cell.y + spacing.y)});
    }
}

}  // namespace tandem
