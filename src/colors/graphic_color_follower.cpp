/*
 * Copies a colour from a shared variable or a material onto a canvas graphic.
 */
#include "colors/graphic_color_follower.hpp"

#include "core/color_value.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/render/material.hpp"

namespace tandem {

void GraphicColorFollower::Apply() {
    engine::Graphic* graphic = target.get();
    if (!graphic) return;
    engine::Color c;
    // The variable wins when both sources are set; with neither, or a material lacking the colour,
    // the graphic keeps its own.
    if (ColorValue* variable = colorVariable.get())
        c = variable->color;
    else if (engine::Material* m = material.get();
             m && m->HasColor(colorName.empty() ? engine::kMainColor : colorName))
        c = m->GetColor(colorName);
    else
        return;
    c.a = graphic->color.a;
    graphic->color = c;
}

}  // namespace tandem
