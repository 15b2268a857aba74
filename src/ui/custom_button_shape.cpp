/*
 * Sets the hit-test threshold once, at start; an object without an image is left alone.
 */
#include "ui/custom_button_shape.hpp"

#include "engine/canvas/image.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void CustomButtonShape::Start() {
    if (auto* image = GetComponent<engine::Image>())
        image->alphaHitTestMinimumThreshold = kAlphaThreshold;
}

}  // namespace tandem
