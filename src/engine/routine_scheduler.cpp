/*
 * Runs component-owned coroutines: Start runs one up to its first wait, and the two resume steps
 * continue those whose wait is over. Stopping only marks an entry dead; Compact removes dead and
 * finished entries once resumeDepth_ is back to zero. The wait in each coroutine's promise decides
 * when it is due.
 */
#include "engine/routine_scheduler.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {
namespace {
// Seconds waits tolerate the rounding of summed frame times.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    RoutineId id = nextId_++;
    Routine::Handle h = routine.handle();
    h.promise().engine = &engine_;
    entries_.push_back({id, Ref<Component>(owner), &owner, std::move(routine)});
    ++resumeDepth_;
    h.resume();  // runs at once up to its first wait
    --resumeDepth_;
    Compact();
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) e.dead = true;
    Compact();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    bool any = false;
    for (auto& e : entries_) {
        if (e.ownerKey != &owner || e.dead) continue;
        e.dead = true;
        any = true;
    }
    if (any) Compact();
}

size_t RoutineScheduler::runningCount() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const Entry& e) { return !e.dead && !e.routine.done(); });
}

double RoutineScheduler::SecondsUntilDue() const {
    double due = kNeverDue;
    float scale = engine_.time().timeScale();
    for (const Entry& e : entries_) {
        if (e.dead || e.routine.done() || !e.owner || !e.owner->gameObject().activeInHierarchy())
            continue;
        const WaitState& w = e.routine.handle().promise().wait;
        // Other waits need the very next frame, Until because its predicate has to be polled.
        if (w.kind != WaitState::Kind::Seconds) return 0;
        // Scaled time left becomes real time: 2 game seconds at scale 0.5 are due in 4. At scale 0
        // a Seconds wait never falls due, so it asks for no frame.
        if (scale > 0) due = std::min(due, (w.until - engine_.time().time()) / scale);
    }
    return std::max(due, 0.0);
}

bool RoutineScheduler::IsDue(const Entry& e, bool endOfFrame) const {
    const WaitState& w = e.routine.handle().promise().wait;
    using K = WaitState::Kind;
    if (endOfFrame) return w.kind == K::EndOfFrame;
    if (w.kind == K::EndOfFrame) return false;
    if (engine_.time().frameCount() <= w.suspendedFrame) return false;
    switch (w.kind) {
        case K::Seconds:
            return engine_.time().time() + kTimeEpsilon >= w.until;
        case K::Until:
            return !w.predicate || w.predicate();
        default:
            return true;
    }
}

void RoutineScheduler::Resume(bool endOfFrame) {
    // Routines started while resuming wait for the next step.
    size_t count = entries_.size();
    ++resumeDepth_;
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead || e.routine.done()) continue;
        // An inactive object ends its routines for good; reactivating it does not resume them.
        if (!e.owner || !e.owner->gameObject().activeInHierarchy()) {
            e.dead = true;
            continue;
        }
        if (!IsDue(e, endOfFrame)) continue;
        Routine::Handle h = e.routine.handle();
        // Cleared before resuming, since the routine's next co_await sets a new wait that clearing
        // afterwards would lose.
        h.promise().wait = {};
        h.resume();
    }
    --resumeDepth_;
    Compact();
}

void RoutineScheduler::ResumeFrameStep() {
    Resume(false);
}
void RoutineScheduler::ResumeEndOfFrame() {
    Resume(true);
}

void RoutineScheduler::Compact() {
    // A running routine may stop itself or start others. Erasing then would destroy a coroutine
    // frame still executing and shift the entries Resume is walking by index.
    if (resumeDepth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.dead || e.routine.done(); });
}

}  // namespace engine
