#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/subsystem.hpp"

namespace engine {

class Engine;

// A piece of background work cut into slices. Step does a bounded part of it (a few
// milliseconds at most) and returns true once all is done; Finish then hands the result over.
// Where the backend has threads, Step runs on another thread: a job works on data of its own,
// copied in when it was made, and touches nothing of the game's until Finish, which always runs
// on the game's thread, in the input stage of a later frame.
class Job {
  public:
    virtual ~Job() = default;
    virtual bool Step() = 0;
    virtual void Finish() = 0;
};

using JobId = uint64_t;

// Background work for game code, which owns no threads (the browser build has none): reach it
// with `engine.Get<Jobs>()`. This class does the work inside the frame, in slices until its
// time budget for the frame is spent, one job after another (the browser build, and any run
// whose backend installs nothing else); WorkerJobs (engine/worker_jobs.hpp) runs the slices on
// a worker thread (the desktop and headless backends install it). Either way no frame waits
// for a job to end, and a job's Finish comes in a frame after the one that started it.
class Jobs : public Subsystem {
  public:
    explicit Jobs(Engine& engine);
    ~Jobs() override;

    // Milliseconds of each frame the in-frame work may take (at least one slice is done).
    double frameBudgetMs = 4;

    // Starts `job`; its Finish runs in a later frame unless it is cancelled first.
    virtual JobId Start(std::unique_ptr<Job> job);
    // Forgets a job: its Finish never runs (a slice already under way elsewhere still ends).
    virtual void Cancel(JobId id);
    // Started and not yet finished or cancelled.
    virtual bool Running(JobId id) const;

    void OnStage(Stage stage) override;
    // While a job runs, frames keep coming: its slices and its Finish are done in them.
    double SecondsUntilDue() const override { return entries_.empty() ? kNeverDue : 0; }

  private:
    struct Entry {
        JobId id = 0;
        std::unique_ptr<Job> job;
        bool done = false;
    };
    std::vector<Entry> entries_;
    JobId nextId_ = 1;

  protected:
    JobId NewId() { return nextId_++; }
};

}  // namespace engine
