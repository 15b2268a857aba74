#pragma once

#include "engine/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"

namespace engine {

class Material;
class RectTransform;
struct Rect;

// Something drawn on a canvas: a colour, an optional material, and whether it takes part in
// pointer hit tests. Needs a RectTransform (one is added when it awakes without one).
//
// Besides the authored `color`, two run-time multipliers are kept apart so that neither
// overwrites the author's colour: the state tint of a button or toggle that targets this graphic
// (hovered, pressed, disabled) and the shown alpha a toggle uses for its check mark.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    Ref<Material> material;

    RectTransform& rectTransform() const;

    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    float shownAlpha() const { return shownAlpha_; }
    void SetShownAlpha(float alpha) { shownAlpha_ = alpha; }
    // color * state tint, with the shown alpha and `groupAlpha` multiplied into alpha.
    Color FinalColor(float groupAlpha) const;

    // Whether a point of the element's own space (relative to its pivot) inside `rect` counts
    // as a hit. Every point does, unless a subclass says otherwise (transparent pixels).
    virtual bool IsRaycastLocationValid(Vec2 local, const Rect& rect) const;

  protected:
    void Awake() override;

  private:
    Color stateTint_ = Color::White();
    float shownAlpha_ = 1;
};

// Multiplies two colours channel by channel.
constexpr Color Modulate(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
