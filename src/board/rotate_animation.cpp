/*
 * Turns a cell between its resting rotation and a randomly drawn one while its scale changes; its
 * position is left alone. The duration is drawn before the angles, from the same engine random
 * source, so reordering the draws changes the results for a given random sequence.
 */
#include "board/rotate_animation.hpp"

#include "board/animate_grid_cell.hpp"
#include "engine/engine.hpp"
#include "engine/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tandem {

void RotateAnimation::Animate(AnimateGridCell& cellObject, engine::Vec3 /*originalPosition*/,
                              engine::Quat originalRotation, engine::Vec3 originalScale,
                              bool returnToPool) {
    float duration = DrawDuration(cellObject);
    engine::Random& random = cellObject.engine().random();
    // Separate statements fix the order of the draws; as constructor arguments their evaluation
    // order would be unspecified.
    float a = random.Range(minRotation, maxRotation);
    float b = random.Range(minRotation, maxRotation);
    float c = random.Range(minRotation, maxRotation);
    engine::Vec3 spun(a, b, c);

    engine::Transform& t = cellObject.transform();
    // Only x is used, so an original scale of (2, 3, 2) gives a target of 2.
    float scaleTo = originalScale.x;
    engine::Vec3 turnTo = originalRotation.EulerAngles();
    if (reverseAnimation) {
        scaleTo = 0;
        turnTo = spun;
    } else {
        t.SetRotation(engine::Quat::Euler(spun));
        t.localScale = engine::Vec3::Zero();
    }
    auto sequence = cellObject.engine().Get<engine::TweenManager>().CreateSequence();
    sequence.SetTarget(cellObject.gameObject());
    sequence.Append(engine::TweenLocalScale(t, scaleTo, duration));
    // The whole sequence and the turn inside it both carry the easing: the turn is eased twice.
    sequence.SetEase(easing);
    sequence.Join(engine::TweenRotation(t, turnTo, duration).SetEase(easing));
    AppendEnd(sequence, cellObject, returnToPool);
}

}  // namespace tandem
