#include "backend/sdl/frame_pacer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/subsystem.hpp"

namespace engine {
namespace {

constexpr double kMaxFrameSeconds = 1.0 / 3.0;
constexpr float kFirstFrameSeconds = 1.0f / 60.0f;
// Waking a little late from a timed wait still counts as the wait.
constexpr double kWakeSlack = 0.05;

// A wait in whole milliseconds, rounded up, so that a wait for what is due never wakes early.
int Milliseconds(double seconds) {
    return int(std::min(std::ceil(std::max(seconds, 0.0) * 1000), 1e9));
}

}  // namespace

double FramePacer::SecondsSinceFrameStart() const {
    if (!frameStart_) return 0;
    return double(SDL_GetPerformanceCounter() - frameStart_) /
           double(SDL_GetPerformanceFrequency());
}

void FramePacer::WaitForNextFrame(double due, bool swapWaited) {
    double period = 1.0 / refreshHz_;
    double spent = SecondsSinceFrameStart();
    longestFrame_ = kMaxFrameSeconds;
    if (due <= 0) {
        if (!swapWaited && spent < period) SDL_Delay(Uint32(Milliseconds(period - spent)));
        return;
    }
    // Nothing changes by itself before `due`: sleep until then or until an event arrives (left
    // in the queue for the frame to read), never running frames faster than the screen's rate.
    if (due == kNeverDue) {
        SDL_WaitEvent(nullptr);
        return;
    }
    double wait = std::max(due, period - spent);
    longestFrame_ = std::max(kMaxFrameSeconds, spent + wait + kWakeSlack);
    SDL_WaitEventTimeout(nullptr, Milliseconds(wait));
}

float FramePacer::NextFrameSeconds() {
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds = frameStart_ ? SecondsSinceFrameStart() : kFirstFrameSeconds;
    frameStart_ = now;
    return float(std::clamp(seconds, 0.0, longestFrame_ > 0 ? longestFrame_ : kMaxFrameSeconds));
}

}  // namespace engine
