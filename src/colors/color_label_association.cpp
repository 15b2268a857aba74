/*
 * Ties one colour to one label, both for targets already registered and for those that come later.
 */
#include "colors/color_label_association.hpp"

#include "colors/color_label.hpp"
#include "colors/recolorable.hpp"

namespace tandem {

void ColorLabelAssociation::Recolor() const {
    ColorLabel* label = colorLabel.get();
    if (!label) return;
    engine::Color c = color;
    // The hook holds a copy of the colour, and each call adds one more, so each needs its own
    // DetachAction.
    label->newTargetAdded.Add(this, [c](Recolorable& target) { target.Recolor(c); });
    label->Recolor(color);
}

void ColorLabelAssociation::DetachAction() const {
    if (ColorLabel* label = colorLabel.get()) label->newTargetAdded.Remove(this);
}

void ColorLabelAssociation::RecolorNewTarget(Recolorable& newTarget) const {
    newTarget.Recolor(color);
}

}  // namespace tandem
