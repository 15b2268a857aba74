/*
 * Gives a renderer its own editable material by copying the shared one on demand. material() first
 * asks OwnsMaterial, then looks for an earlier copy of the same source, and makes a new copy only
 * when both miss; either way sharedMaterial ends up pointing at the result.
 */
#include "engine/render/renderer_component.hpp"

namespace engine {

bool RendererComponent::OwnsMaterial(const Material* m) const {
    if (!m) return false;
    for (const OwnCopy& c : copies_)
        if (c.copy.get() == m) return true;
    return false;
}

Material& RendererComponent::material() {
    Material* current = sharedMaterial.get();
    if (current && OwnsMaterial(current)) return *current;

    Material* result = nullptr;
    if (current) {
        for (OwnCopy& c : copies_)
            if (c.source.get() == current) {
                // Refresh the earlier copy in place, so references to it stay valid.
                c.copy->CopyPropertiesFrom(*current);
                result = c.copy.get();
            }
    }
    if (!result) {
        auto fresh = current ? std::make_unique<Material>(*current) : std::make_unique<Material>();
        result = fresh.get();
        // Copies sit behind unique_ptr, so growing copies_ never moves a Material already handed
        // out.
        copies_.push_back({Ref<Material>(current), std::move(fresh)});
    }
    sharedMaterial = Ref<Material>(result);
    return *result;
}

}  // namespace engine
