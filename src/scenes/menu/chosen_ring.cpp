/*
 * Every late update makes the ring active exactly while the button is not interactable, calling
 * SetActive only on a change.
 */
#include "scenes/menu/chosen_ring.hpp"

#include "engine/scene_object.hpp"

namespace tandem {

void ChosenRing::LateUpdate() {
    engine::Button* b = button.get();
    engine::Image* r = ring.get();
    if (!b || !r) return;
    bool shown = !b->interactable;
    if (r->gameObject().activeSelf() != shown) r->gameObject().SetActive(shown);
}

}  // namespace tandem
