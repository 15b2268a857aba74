#pragma once

#include <string>

#include "engine/math/color.hpp"
#include "engine/ref.hpp"

namespace tandem {

class Recolorable;
class ColorLabel;

// One colour of a palette: the label it colours and the colour.
struct ColorLabelAssociation {
    std::string name;  // an authoring caption
    engine::Ref<ColorLabel> colorLabel;
    engine::Color color = engine::Color::Black();

    // Hooks the label, then recolours every target registered on it.
    void Recolor() const;
    // Removes one occurrence of this association's hook from the label.
    void DetachAction() const;
    void RecolorNewTarget(Recolorable& newTarget) const;
};

}  // namespace tandem
