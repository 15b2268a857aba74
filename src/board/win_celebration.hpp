#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace tandem {

class ObjectHolder;

// The moment a level is won, on top of the goals' own blinking: both pawns hop, each goal's
// frame and mark light up in its pawn's colour (the goal's child named "glow"), and a burst of
// sparks flies up from every goal and falls back. The level flow goes on as before: the board is
// taken down after its pause, and the next board starts without glow.
class WinCelebration : public engine::Component {
  public:
    engine::Ref<ObjectHolder> redPawn, bluePawn;
    // Holder of the board's object (its GridGenerator knows the goals).
    engine::Ref<ObjectHolder> grid;
    // The sparks take these in turn (the pawns' colours, a gold).
    std::vector<engine::Ref<engine::Material>> sparkMaterials;
    int sparksPerGoal = 14;
    float hopHeight = 0.32f;
    float hopSeconds = 0.17f;  // up, and as long down again
    int hops = 2;
    float sparkSeconds = 1.1f;

    void Celebrate();
    // A new board: no goal glows, no spark flies, the pawns rest.
    void Reset();

    int sparksFlying() const;

  private:
    void Hop(engine::SceneObject& pawn, float delay);
    void Burst(engine::Vec3 from, size_t first);
    engine::SceneObject& Spark(size_t index);
    std::vector<engine::SceneObject*> Goals() const;

    std::vector<engine::Ref<engine::SceneObject>> sparks_;
    std::vector<engine::TweenHandle> tweens_;
};

}  // namespace tandem
