/*
 * Pointer callbacks record hover and press in two flags, and LateUpdate turns those flags and the
 * usable state into a tint on the target graphic, so a new look appears at the next LateUpdate.
 */
#include "engine/canvas/selectable.hpp"

#include "engine/scene_object.hpp"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && groups_.StateOf(gameObject()).interactable;
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return colors.disabledColor;
    // Moving off while still held shows the normal colour, and coming back shows pressed again.
    if (pointerDown_ && pointerInside_) return colors.pressedColor;
    if (pointerInside_) return colors.highlightedColor;
    return colors.normalColor;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g || transition != SelectableTransition::ColorTint) return;
    g->SetStateTint(CurrentTint());
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = false;
    // Writes the normal colour directly, since CurrentTint would return the disabled colour for a
    // disabled component.
    if (Graphic* g = targetGraphic.get(); g && transition == SelectableTransition::ColorTint)
        g->SetStateTint(colors.normalColor);
}

}  // namespace engine
