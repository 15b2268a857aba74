#pragma once

#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/pointer_events.hpp"
#include "engine/component.hpp"

namespace engine {

// The tints of a selectable's target graphic in its four looks.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

enum class SelectableTransition { None, ColorTint };

// The common part of buttons and toggles: whether they can be used, and the tint that shows it.
// A selectable is usable when `interactable` is set, the component is enabled on an active
// object and every canvas group above it is interactable. Its target graphic (by default the
// first graphic on the same object) is tinted once a frame, before drawing, by its look:
// disabled, pressed (held down with the pointer over it), highlighted (pointer over it) or
// normal. A disabled or deactivated selectable forgets hover and press and looks normal.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;

    bool IsInteractable() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    // The tint for the current look.
    Color CurrentTint() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void ApplyTint();

  private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    mutable CanvasGroupChain groups_;  // asked once a frame, for the tint
};

}  // namespace engine
