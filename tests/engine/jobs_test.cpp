/*
 * Runs a slice-counting job under two Jobs services, the engine's default, which steps jobs within
 * its frames, and WorkerJobs, which steps them on another thread, and checks when and where the
 * job is finished. A job goes in through Start, is stepped until Step returns true, and gets its
 * Finish during a later frame unless it was cancelled. The tests watch all this through a Record
 * that the job writes to.
 */
#include "engine/jobs.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/engine.hpp"
#include "engine/worker_jobs.hpp"

namespace engine {
namespace {

// A job of `steps` slices that records where and when it was finished.
struct Record {
    // Atomic, like hold, because a worker may touch it while the test's thread does. The two plain
    // fields are written only in Finish, which belongs to the thread that runs the frames.
    std::atomic<int> stepped{0};
    int finished = 0;
    std::thread::id finishedOn;
    std::atomic<bool> hold{false};  // while set, a slice waits
};

// Holds its Record by reference, so the Record has to outlive the last Step or Finish.
class CountingJob : public Job {
  public:
    CountingJob(Record& record, int steps) : record_(record), steps_(steps) {}
    bool Step() override {
        while (record_.hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Counts first, then compares: with 5 steps, slices one to four return false and the fifth
        // returns true, leaving stepped at 5.
        return ++record_.stepped >= steps_;
    }
    void Finish() override {
        ++record_.finished;
        record_.finishedOn = std::this_thread::get_id();
    }

  private:
    Record& record_;
    int steps_;
};

// Runs frames until `done` (true) or a few seconds of real time have passed.
template <class Pred>
bool FramesUntil(Engine& e, Pred done) {
    // The limit turns a job that never ends into a failed test instead of a hanging one.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Asked before the first frame too, so a condition that already holds runs no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        e.Frame(1.0f / 60);
    }
    return true;
}

TEST(Jobs, InTheFrameAJobRunsInSlicesAndFinishesInALaterFrame) {
    Engine e;
    Jobs& jobs = e.Get<Jobs>();
    Record record;
    const JobId id = jobs.Start(std::make_unique<CountingJob>(record, 5));
    EXPECT_TRUE(jobs.Running(id));
    EXPECT_EQ(record.finished, 0) << "nothing runs before a frame";
    EXPECT_EQ(jobs.SecondsUntilDue(), 0) << "frames keep coming while a job runs";
    ASSERT_TRUE(FramesUntil(e, [&] { return record.finished > 0; }));
    EXPECT_EQ(record.stepped, 5);
    EXPECT_FALSE(jobs.Running(id));
    // More frames after the end show that Finish is not called a second time.
    for (int i = 0; i < 3; ++i) e.Frame(1.0f / 60);
    EXPECT_EQ(record.finished, 1);
    EXPECT_EQ(jobs.SecondsUntilDue(), kNeverDue);

    Record cancelled;
    const JobId gone = jobs.Start(std::make_unique<CountingJob>(cancelled, 3));
    // Cancelled before any frame has run, so not even one slice may happen.
    jobs.Cancel(gone);
    for (int i = 0; i < 5; ++i) e.Frame(1.0f / 60);
    EXPECT_EQ(cancelled.stepped, 0);
    EXPECT_EQ(cancelled.finished, 0);
}

TEST(Jobs, OnAWorkerNoFrameWaitsAndTheResultComesOnTheGamesThread) {
    Engine e;
    Jobs& jobs = e.Install<Jobs>(std::make_unique<WorkerJobs>(e));
    Record record;
    // Set before Start, so that the worker cannot get through its first slice early.
    record.hold = true;
    const JobId id = jobs.Start(std::make_unique<CountingJob>(record, 3));
    // The worker is stuck in a slice; frames go on regardless.
    for (int i = 0; i < 10; ++i) e.Frame(1.0f / 60);
    EXPECT_EQ(record.finished, 0);
    EXPECT_TRUE(jobs.Running(id));
    record.hold = false;
    ASSERT_TRUE(FramesUntil(e, [&] { return record.finished > 0; }));
    EXPECT_EQ(record.finishedOn, std::this_thread::get_id());
    EXPECT_FALSE(jobs.Running(id));

    // A job cancelled while its slice runs is never finished.
    Record cancelled;
    cancelled.hold = true;
    const JobId gone = jobs.Start(std::make_unique<CountingJob>(cancelled, 2));
    e.Frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the worker takes it up
    // hold is still set here, so a slice the worker has begun cannot have ended yet.
    jobs.Cancel(gone);
    cancelled.hold = false;
    // The pauses give the worker time to leave its slice, and the frames give a wrong Finish the
    // chance to show.
    for (int i = 0; i < 20; ++i) {
        e.Frame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(cancelled.finished, 0);
    EXPECT_FALSE(jobs.Running(gone));
}

TEST(Jobs, AnEngineEndsWithAJobStillRunning) {
    // Declared outside the block because the job may write to it until the engine is gone.
    Record record;
    {
        Engine e;
        Jobs& jobs = e.Install<Jobs>(std::make_unique<WorkerJobs>(e));
        // A billion slices cannot be done within one frame, so the closing brace destroys the
        // engine with the job midway.
        jobs.Start(std::make_unique<CountingJob>(record, 1'000'000'000));
        e.Frame(1.0f / 60);
    }
    EXPECT_EQ(record.finished, 0);
}

}  // namespace
}  // namespace engine
