/*
 * Builds the waits a routine can co_await and records them when it suspends. Each Wait function
 * fills a WaitState; await_suspend moves it into the routine's promise, where RoutineScheduler
 * reads it to decide when to resume.
 */
#include "engine/routine.hpp"

#include "engine/engine.hpp"

namespace engine {
namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& promise = h.promise();
    promise.wait = std::move(state);
    Time& time = promise.engine->time();
    promise.wait.suspendedFrame = time.frameCount();
    // Until here `until` is a duration: a wait of 0.5 begun at time 10 becomes a resume time of
    // 10.5.
    if (promise.wait.kind == WaitState::Kind::Seconds) promise.wait.until += time.time();
}

}  // namespace detail

detail::WaitAwaiter Wait::Seconds(float seconds) {
    WaitState s;
    s.kind = WaitState::Kind::Seconds;
    s.until = seconds;
    return {std::move(s)};
}

detail::WaitAwaiter Wait::NextFrame() {
    WaitState s;
    s.kind = WaitState::Kind::NextFrame;
    return {std::move(s)};
}

detail::WaitAwaiter Wait::EndOfFrame() {
    WaitState s;
    s.kind = WaitState::Kind::EndOfFrame;
    return {std::move(s)};
}

detail::WaitAwaiter Wait::Until(std::function<bool()> predicate) {
    WaitState s;
    s.kind = WaitState::Kind::Until;
    s.predicate = std::move(predicate);
    return {std::move(s)};
}

}  // namespace engine
