/*
 * Steps the engine by a constant time per frame, stopping early once it asks to quit.
 */
#include "backend/headless/headless_runner.hpp"

#include <cmath>

namespace engine {

void HeadlessRunner::AdvanceFrames(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.Frame(step_);
}

// At a step of 1/60, 0.51 seconds is 30.6 steps and runs 31 frames.
void HeadlessRunner::AdvanceSeconds(float seconds) {
    AdvanceFrames(static_cast<int>(std::lround(seconds / step_)));
}

}  // namespace engine
