#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "engine/engine.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

// An engine stepped by 1/64 s (sums of steps are exact) and a float value to tween.
struct TweenFixture : ::testing::Test {
    static constexpr float kStep = 1.0f / 64.0f;
    Engine engine;
    HeadlessRunner runner{engine, kStep};
    TweenManager& tweens = engine.Get<TweenManager>();
    float value = 0;
    std::vector<std::string> events;

    TweenHandle ValueTo(float end, float duration) {
        return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                duration);
    }
    // Advances by `seconds`, a whole number of steps.
    void Advance(float seconds) { runner.AdvanceSeconds(seconds); }
    auto Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
};

}  // namespace engine
