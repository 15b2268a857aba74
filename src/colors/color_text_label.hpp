#pragma once

#include <span>

#include "colors/recolorable.hpp"
#include "engine/ref.hpp"

namespace engine {
class Text;
}

namespace tandem {

class ColorLabel;

// A text that stays readable on a background of the label's colour: of `onBright` and
// `onDark`, the one of the higher contrast ratio on it (a strong red or pink takes the light
// text, though its brightest channel is high).
class ColorTextLabel : public Recolorable {
  public:
    engine::Ref<ColorLabel> colorLabel;
    engine::Ref<engine::Text> text;
    engine::Color onBright = engine::Color::Black();
    engine::Color onDark = engine::Color::White();

    // The largest element; 0 for none.
    static float GetMax(std::span<const float> nums);
    // The text colour for a background colour.
    engine::Color TextColorOn(engine::Color background) const;

    void Recolor(engine::Color newColor) override;
    void EnableColor();
    void DisableColor();
};

}  // namespace tandem
