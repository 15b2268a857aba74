#include "core/timer.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

void Timer::SetupTimer(float countTime, std::function<void()> ActionWhenFinished, bool loop) {
    maxTime = countTime;
    whenTimerIsDone = std::move(ActionWhenFinished);
    looping = loop;
}

void Timer::StartTimer(float givenMaxTime) {
    if (maxTime == 0) maxTime = givenMaxTime;
    if (maxTime == 0) {
        engine::Log::Error(kNoMaxTime);
        return;
    }
    currentTime = 0;
    running = true;
}

void Timer::ContinueTimer() {
    if (maxTime == 0) {
        engine::Log::Error(kNoMaxTime);
        return;
    }
    running = true;
}

void Timer::StopTimer() {
    running = false;
}

void Timer::ResetTimer() {
    currentTime = 0;
    running = looping;
}

// A timer starts out stopped and unset; the action and the looping flag stay as authored.
void Timer::Start() {
    running = false;
    currentTime = 0;
    maxTime = 0;
}

void Timer::Update() {
    if (!running) return;
    currentTime += engine().time().deltaTime();
    if (maxTime > currentTime) {
        // Nothing on screen shows the count: a loop that sleeps while idle must wake for its end.
        engine().WakeAfterGameSeconds(maxTime - currentTime);
        return;
    }
    // The state is settled before the call, so the action may start, stop or set up the timer.
    currentTime = 0;
    running = looping;
    if (!whenTimerIsDone) {
        engine::Log::Warning("Timer on " + gameObject().name + " finished with no action set");
        return;
    }
    // A copy: the action may replace itself through SetupTimer while it runs.
    auto action = whenTimerIsDone;
    action();
}

void Timer::OnDisable() {
    running = false;
}

}  // namespace tandem
