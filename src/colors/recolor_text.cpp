/*
 * Fills in the text reference only when it is empty, keeping an assigned one.
 */
#include "colors/recolor_text.hpp"

#include "engine/canvas/text.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void RecolorText::Awake() {
    if (!textLabel.text) textLabel.text = gameObject().GetComponent<engine::Text>();
}

}  // namespace tandem
