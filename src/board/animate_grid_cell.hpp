#pragma once

#include "board/i_object_pooled.hpp"
#include "engine/component.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"

namespace tandem {

class GameEvent;
class AssetHolder;
class ScriptableAnimation;
class SceneObjectPool;

// On every cell object: places it, plays its coming-in and leaving animations and hands it back
// to its pool.
//
// Reset hooks for cells that must start fresh each time they are placed (doors, switches,
// fragile ground, goals). Cell templates wire them:
//  - `OnPlaced` runs in StartGridCell after the object has been put at its cell and its resting
//    state recorded, and before the coming-in animation moves it: the place to relocate a cell
//    from its position (a door's cell index, a fragile cell's StartCell) and to restore a
//    switch's glow. On a fresh clone it runs before the cell's own Start.
//  - `ResetEvent` runs in ReturnToPool, before the resting state is restored and the object
//    goes back to its queue: the place to unpress a switch or clear a goal's occupation.
class AnimateGridCell : public engine::Component, public IObjectPooled {
  public:
    // The resting state, recorded when the object is placed (world position and rotation,
    // local scale).
    engine::Vec3 originalPosition;
    engine::Quat originalRotation;
    engine::Vec3 originalScale = engine::Vec3::One();

    // Raised and run at the end of the coming-in animation.
    bool specialEventIn = false;
    engine::Ref<GameEvent> onAnimationEndSpecialIn;
    engine::Response<> onAnimationInEnd;

    // Raised and run at the end of the leaving animation.
    bool specialEventOut = false;
    engine::Ref<GameEvent> onAnimationEndSpecialOut;
    engine::Response<> onAnimationOutEnd;

    // The level's animation-set holder (its object is an AnimationSet).
    engine::Ref<AssetHolder> animationSet;
    // Used instead of the set's animations when set.
    engine::Ref<ScriptableAnimation> overrideIn;
    engine::Ref<ScriptableAnimation> overrideOut;

    // Run when the object goes back to its pool.
    engine::Response<> resetEvent;
    // The pool the object belongs to.
    engine::Ref<SceneObjectPool> pool;

    // Run when the object has been placed on a cell (see above).
    engine::Response<> onPlaced;

    // Puts the object at `position` (world), records its resting state, runs OnPlaced and
    // starts the coming-in animation.
    void StartGridCell(engine::Vec3 position);
    // The coming-in animation (overrideIn, else the set's In). Without any animation the object
    // simply stays at rest.
    void In();
    // The leaving animation (overrideOut, else the set's Out), which returns the object to its
    // pool at its end. Without any animation the object goes back to its pool at once.
    void Out();
    // Runs ResetEvent, restores the resting state and gives the object back to its pool.
    void ReturnToPool() override;
    // Logs the object's name followed by " in.".
    void DebugName() const;
    // True while a coming-in animation runs; the animation calls ArrivedAtRest at its end.
    bool comingIn() const { return comingIn_; }
    void ArrivedAtRest() { comingIn_ = false; }

    engine::Ref<SceneObjectPool> GetPool() const override { return pool; }
    void SetPool(engine::Ref<SceneObjectPool> owner) override { pool = owner; }

  private:
    ScriptableAnimation* Chosen(bool in) const;

    bool comingIn_ = false;
};

}  // namespace tandem
