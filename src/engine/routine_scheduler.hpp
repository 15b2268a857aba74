#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace engine {

class Engine;

// Runs the frame routines of every component: resumes those whose wait is over in the routine
// step of the frame, and those waiting for the end of the frame after rendering.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);
    size_t runningCount() const;
    // Real seconds until the earliest routine resumes by itself: 0 for those waiting for the
    // next frame, the end of a frame or a condition (which is tried every frame), the rest of
    // the earliest seconds wait (at the current time scale), kNeverDue without any.
    double SecondsUntilDue() const;

    void ResumeFrameStep();
    void ResumeEndOfFrame();

  private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        const Component* ownerKey;
        Routine routine;
        bool dead = false;  // stopped; freed once no routine is running
    };
    bool IsDue(const Entry& e, bool endOfFrame) const;
    void Resume(bool endOfFrame);
    void Compact();

    Engine& engine_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
