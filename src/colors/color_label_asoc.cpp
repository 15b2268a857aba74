/*
 * Ties one colour to one label, both for the targets registered now and, through a hook, for those
 * added later.
 */
#include "colors/color_label_asoc.hpp"

#include "colors/recolorable.hpp"
#include "colors/s_color_label.hpp"

namespace tandem {

void ColorLabelAsoc::Recolor() const {
    S_ColorLabel* label = colorLabel.get();
    if (!label) return;
    // The hook keeps this copy, so editing the field alone does not change what it applies.
    engine::Color c = color;
    label->newTargetAdded.Add(this, [c](Recolorable& target) { target.Recolor(c); });
    label->Recolor(color);
}

void ColorLabelAsoc::DetachAction() const {
    if (S_ColorLabel* label = colorLabel.get()) label->newTargetAdded.Remove(this);
}

void ColorLabelAsoc::RecolorNewTarget(Recolorable& newTarget) const {
    newTarget.Recolor(color);
}

}  // namespace tandem
