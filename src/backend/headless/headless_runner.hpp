#pragma once

#include "engine/engine.hpp"

namespace engine {

// Drives an Engine with a fixed time step and no window or device: tests, tools and CI. Every
// component, tween, routine and trigger runs exactly as in a windowed run.
class HeadlessRunner {
  public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    explicit HeadlessRunner(Engine& engine, float step = kDefaultStep)
        : engine_(engine), step_(step) {}

    float step() const { return step_; }
    void SetStep(float step) { step_ = step; }

    void AdvanceFrames(int frames);
    // Runs as many whole frames as fit in `seconds` of real time (rounded to the nearest frame).
    void AdvanceSeconds(float seconds);
    // Runs frames until `done` holds or `maxFrames` have run; returns whether it held.
    template <class Pred>
    bool AdvanceUntil(Pred done, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine_.Frame(step_);
        }
        return done();
    }

  private:
    Engine& engine_;
    float step_;
};

}  // namespace engine
