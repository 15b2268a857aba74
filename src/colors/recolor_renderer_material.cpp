/*
 * Registers colours against the material of the renderer on the same object. Without a renderer
 * none is registered, and OnDisable then finds none of them to remove.
 */
#include "colors/recolor_renderer_material.hpp"

#include "engine/render/renderer_component.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void RecolorRendererMaterial::OnEnable() {
    auto* renderer = gameObject().GetComponent<engine::RendererComponent>();
    if (!renderer) return;
    engine::Material& own = renderer->material();
    for (ColorMatLabel& c : colors) c.EnableColor(own);
}

void RecolorRendererMaterial::OnDisable() {
    for (ColorMatLabel& c : colors) c.DisableColor();
}

}  // namespace tandem
