/*
 * Turns a refusal into text and a ring position into the next step. ChooseStep() works from the
 * offset alone and never looks at a board, so its step still has to go through CheckStep(), which
 * finds the destination and tests it.
 */
#include "board/move_rules.hpp"

namespace tandem {

const char* RefusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::NoMover:
            return "the pawn is not on the board";
        case Refusal::NotBonded:
            return "the pawns are not bonded";
        case Refusal::OffBoard:
            return "the pawn would leave the board";
        case Refusal::NotGround:
            return "the pawn would land on something other than ground";
        case Refusal::BondBlocked:
            break;
    }
    return "the bond would sweep across a wall";
}

// Backward undoes forward. From (0, 2), forward visits (-1, 2), (-2, 1) and (-2, 0). Backward at
// (-2, 1) picks DiagonalLeft with flag false, which adds 1 to both row and column and so returns
// to (-1, 2).
std::optional<Step> ChooseStep(bool forward, int dr, int dc) {
    using K = StepKind;
    if (dr == 0) {
        if (dc == 0) return std::nullopt;
        // In the anchor's row: straight down or up, depending on the side.
        return Step{K::Vertical, dc > 0 ? forward : !forward};
    }
    // dr is nonzero from here on, so not above means below.
    const bool above = dr < 0;
    switch (dc) {
        case 0:
            // Straight above: forward goes left; straight below: forward goes right.
            return Step{K::Horizontal, above ? !forward : forward};
        case -1:
            if (above) return forward ? Step{K::DiagonalRight, false} : Step{K::Horizontal, true};
            return forward ? Step{K::Horizontal, true} : Step{K::DiagonalLeft, true};
        case -2:
            if (above) return forward ? Step{K::Vertical, false} : Step{K::DiagonalRight, true};
            return forward ? Step{K::DiagonalLeft, false} : Step{K::Vertical, true};
        case 1:
            if (above) return forward ? Step{K::Horizontal, false} : Step{K::DiagonalLeft, false};
            return forward ? Step{K::DiagonalRight, true} : Step{K::Horizontal, false};
        case 2:
            if (above) return forward ? Step{K::DiagonalLeft, true} : Step{K::Vertical, false};
            return forward ? Step{K::Vertical, true} : Step{K::DiagonalRight, false};
        // A column offset beyond 2 either way is off the ring.
        default:
            return std::nullopt;
    }
}

}  // namespace tandem
