#pragma once

#include <string>

#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

namespace tandem::ui_kit {

// The small pieces screen builders put together.

// A rectangle of `size` under `parent`, anchored and pivoted at `anchor` (0..1 of the parent,
// (0.5, 0.5) the centre), at `position` from there.
engine::RectTransform& MakeRect(engine::Engine& engine, const std::string& name,
                                engine::Transform& parent, engine::Vec2 size,
                                engine::Vec2 anchor = {0.5f, 0.5f}, engine::Vec2 position = {0, 0});
// A rectangle covering its parent.
engine::RectTransform& MakeStretched(engine::Engine& engine, const std::string& name,
                                     engine::Transform& parent);
// A centred text that takes no pointer hits.
engine::Text& AddText(engine::RectTransform& rect, const std::string& text, float size);
engine::Image& AddImage(engine::RectTransform& rect, engine::Color color);
// A button of `size` with a face of `color` and a centred label of `labelSize`.
engine::Button& MakeButton(engine::Engine& engine, const std::string& name,
                           engine::Transform& parent, const std::string& label, engine::Color color,
                           engine::Vec2 size = {300, 140}, float labelSize = 72);
// The label a MakeButton button carries.
engine::Text* LabelOf(engine::Button& button);

// A white rounded rectangle of `width` x `height` pixels with corners of `radius`, anti-aliased
// (one asset per size, made on first use); with `border` > 0 only a ring that wide is drawn.
// Drawn at the size it is shown, its corners stay round on buttons of any shape.
engine::Sprite& RoundedRectSprite(engine::Engine& engine, int width, int height, int radius,
                                  int border = 0);

}  // namespace tandem::ui_kit
