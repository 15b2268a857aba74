#include "engine/worker_jobs.hpp"

#include <algorithm>

namespace engine {

WorkerJobs::WorkerJobs(Engine& engine) : Jobs(engine), worker_([this] { Work(); }) {}

WorkerJobs::~WorkerJobs() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        if (current_) current_->cancelled = true;
    }
    wake_.notify_all();
    worker_.join();
}

JobId WorkerJobs::Start(std::unique_ptr<Job> job) {
    const JobId id = NewId();
    if (!job) return id;
    auto entry = std::make_shared<Entry>();
    entry->id = id;
    entry->job = std::move(job);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(entry));
    }
    wake_.notify_one();
    return id;
}

void WorkerJobs::Cancel(JobId id) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(queue_, [id](const auto& e) { return e->id == id; });
    std::erase_if(done_, [id](const auto& e) { return e->id == id; });
    // The job under way is let go of once its slice ends, on the game's thread (OnStage).
    if (current_ && current_->id == id) current_->cancelled = true;
}

bool WorkerJobs::Running(JobId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto is = [id](const auto& e) { return e->id == id; };
    if (current_ && current_->id == id) return !current_->cancelled;
    return std::any_of(queue_.begin(), queue_.end(), is) ||
           std::any_of(done_.begin(), done_.end(), is);
}

double WorkerJobs::SecondsUntilDue() const {
    std::lock_guard<std::mutex> lock(mutex_);
    const bool any = current_ || !queue_.empty() || !done_.empty() || !dropped_.empty();
    return any ? 0 : kNeverDue;
}

void WorkerJobs::OnStage(Stage stage) {
    if (stage != Stage::Input) return;
    std::vector<std::shared_ptr<Entry>> finished, dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished.swap(done_);
        dropped.swap(dropped_);
    }
    // Outside the lock: a Finish may start or cancel jobs.
    for (const auto& e : finished) e->job->Finish();
}

void WorkerJobs::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        current_ = std::move(queue_.front());
        queue_.pop_front();
        std::shared_ptr<Entry> entry = current_;
        bool finished = false;
        while (!finished && !entry->cancelled) {
            lock.unlock();
            finished = entry->job->Step();
            lock.lock();
        }
        current_.reset();
        // Jobs are let go of on the game's thread, whatever became of them: what they hold
        // (a callback, a reference into the game) is the game's.
        (finished && !entry->cancelled ? done_ : dropped_).push_back(std::move(entry));
    }
}

}  // namespace engine
