#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/jobs.hpp"

namespace engine {

// Jobs on a worker thread: the worker runs one job's slices after another while the frames go
// on; a job done hands its result over (Finish) in the next frame's input stage, on the game's
// thread. Cancelling a job stops it after the slice under way. The worker ends with the engine.
class WorkerJobs : public Jobs {
  public:
    explicit WorkerJobs(Engine& engine);
    ~WorkerJobs() override;

    JobId Start(std::unique_ptr<Job> job) override;
    void Cancel(JobId id) override;
    bool Running(JobId id) const override;
    void OnStage(Stage stage) override;
    // While a job runs or waits to hand its result over, frames keep coming.
    double SecondsUntilDue() const override;

  private:
    struct Entry {
        JobId id = 0;
        std::unique_ptr<Job> job;
        bool cancelled = false;
    };
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Entry>> queue_;
    std::shared_ptr<Entry> current_;
    std::vector<std::shared_ptr<Entry>> done_;
    std::vector<std::shared_ptr<Entry>> dropped_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
