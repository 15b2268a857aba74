/*
 * Plays the winning effect over the board: Celebrate hops the two pawns, lights the goals and
 * throws sparks, and Reset brings it all back to rest. The engine's TweenManager does the moving,
 * and the handles are kept in tweens_ so that Reset can cut it short. Spark objects are pooled in
 * sparks_, switched on by Burst and off again when their flight completes or Reset runs. Goals are
 * looked up from the held board on every call, so no goal pointer is kept across a change of
 * board.
 */
#include "board/win_celebration.hpp"

#include <cmath>
#include <numbers>

#include "board/goal_cell.hpp"
#include "board/grid_generator.hpp"
#include "core/object_holder.hpp"
#include "engine/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene_object.hpp"
#include "engine/transform.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tandem {
namespace {

constexpr float kGravity = 9.0f;
constexpr float kSparkSize = 0.13f;

engine::SceneObject* ChildNamed(engine::SceneObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().children())
        if (child->gameObject().name == name) return &child->gameObject();
    return nullptr;
}

void ShowGlow(engine::SceneObject& goal, bool on) {
    if (engine::SceneObject* glow = ChildNamed(goal, "glow")) glow->SetActive(on);
}

}  // namespace

std::vector<engine::SceneObject*> WinCelebration::Goals() const {
    std::vector<engine::SceneObject*> goals;
    ObjectHolder* holder = grid.get();
    engine::SceneObject* board = holder ? holder->held.get() : nullptr;
    auto* generator = board ? board->GetComponent<GridGenerator>() : nullptr;
    if (!generator) return goals;
    for (const auto& goal : generator->goalCells)
        if (goal && goal->gameObject().activeInHierarchy()) goals.push_back(&goal->gameObject());
    return goals;
}

void WinCelebration::Celebrate() {
    // Hop takes the model's present height as its resting height, so a hop still running has to be
    // ended first.
    Reset();
    float delay = 0;
    for (const engine::Ref<ObjectHolder>& holder : {redPawn, bluePawn}) {
        engine::SceneObject* pawn = holder ? holder->held.get() : nullptr;
        if (pawn && pawn->activeInHierarchy()) Hop(*pawn, delay);
        // The delay grows even when a pawn is absent; at 0.17 seconds per half hop the second pawn
        // starts 0.102 seconds after the first.
        delay += hopSeconds * 0.6f;
    }
    // Each goal takes its own run of pool slots: with 14 sparks per goal the first uses 0 to 13,
    // the second 14 to 27.
    size_t first = 0;
    for (engine::SceneObject* goal : Goals()) {
        ShowGlow(*goal, true);
        Burst(goal->transform().position(), first);
        first += size_t(sparksPerGoal);
    }
}

void WinCelebration::Reset() {
    // Tweens end before the sparks are switched off, so no flight goes on moving a spark that has
    // been put away.
    for (engine::TweenHandle& t : tweens_) t.Kill(true);
    tweens_.clear();
    for (const auto& spark : sparks_)
        if (spark) spark->SetActive(false);
    for (engine::SceneObject* goal : Goals()) ShowGlow(*goal, false);
}

int WinCelebration::sparksFlying() const {
    int flying = 0;
    for (const auto& spark : sparks_) flying += spark && spark->activeSelf();
    return flying;
}

void WinCelebration::Hop(engine::SceneObject& pawn, float delay) {
    engine::SceneObject* model = ChildNamed(pawn, "model");
    if (!model) return;
    engine::Transform& t = model->transform();
    float rest = t.localPosition.y;
    auto hop = engine().Get<engine::TweenManager>().CreateSequence();
    hop.AppendInterval(delay);
    // With the defaults the model rises 0.32, then 0.192, and the four moves take 0.68 seconds
    // after the delay.
    for (int i = 0; i < hops; ++i) {
        float height = hopHeight * (i == 0 ? 1.0f : 0.6f);
        hop.Append(engine::TweenLocalPositionY(t, rest + height, hopSeconds)
                       .SetEase(engine::Ease::OutQuad));
        hop.Append(engine::TweenLocalPositionY(t, rest, hopSeconds).SetEase(engine::Ease::InQuad));
    }
    hop.SetTarget(*model);
    engine::Ref<engine::SceneObject> m(model);
    // Cut short (a new board), the block is put back on the ground.
    hop.OnKill([m, rest] {
        if (m) m->transform().localPosition.y = rest;
    });
    tweens_.push_back(hop);
}

void WinCelebration::Burst(engine::Vec3 from, size_t first) {
    engine::Random& random = engine().random();
    auto& tweens = engine().Get<engine::TweenManager>();
    for (int i = 0; i < sparksPerGoal; ++i) {
        engine::SceneObject& spark = Spark(first + size_t(i));
        spark.SetActive(true);
        // One even slot of the circle per spark, plus up to 0.6 of a slot: for 14 sparks, steps of
        // about 25.7 degrees shifted by at most 15.4, so neighbours stay at least 0.4 of a slot
        // apart.
        float angle = 2 * std::numbers::pi_v<float> * (float(i) + random.Range(0.0f, 0.6f)) /
                      float(sparksPerGoal);
        float out = random.Range(1.0f, 2.2f);
        engine::Vec3 velocity{std::cos(angle) * out, random.Range(3.2f, 4.6f),
                              std::sin(angle) * out};
        engine::Vec3 start = from + engine::Vec3{0, 0.15f, 0};
        float seconds = sparkSeconds * random.Range(0.8f, 1.0f);
        float spin = random.Range(-540.0f, 540.0f);
        engine::Ref<engine::SceneObject> s(&spark);
        // The tween only runs t from 0 to 1; the position is worked out afresh from the throw
        // formula, so the path doesn't depend on the frame rate.
        auto flight = tweens.To<float>(
            [] { return 0.0f; },
            [s, start, velocity, seconds, spin](float t) {
                if (!s) return;
                float time = t * seconds;
                engine::Transform& tr = s->transform();
                tr.SetPosition(start + velocity * time +
                               engine::Vec3{0, -0.5f * kGravity * time * time, 0});
                float size = kSparkSize * (1 - t * t);
                tr.localScale = {size, size, size};
                tr.localRotation = engine::Quat::Euler(spin * t, spin * 0.7f * t, 0);
            },
            1.0f, seconds);
        // t stands for elapsed time in that formula, so the ease has to be linear.
        flight.SetEase(engine::Ease::Linear).SetTarget(spark).OnComplete([s] {
            if (s) s->SetActive(false);
        });
        tweens_.push_back(flight);
    }
}

// Grows the pool until the slot exists; later calls reuse the same object, and its material
// follows from the slot number.
engine::SceneObject& WinCelebration::Spark(size_t index) {
    while (sparks_.size() <= index) {
        engine::SceneObject& spark = engine().CreateObject("spark", &gameObject().transform());
        auto& renderer = spark.AddComponent<engine::MeshRenderer>();
        renderer.mesh = engine::MeshKind::Cube;
        if (!sparkMaterials.empty())
            renderer.sharedMaterial = sparkMaterials[sparks_.size() % sparkMaterials.size()];
        spark.SetActive(false);
        sparks_.emplace_back(&spark);
    }
    return *sparks_[index];
}

}  // namespace tandem
