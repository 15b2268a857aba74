/*
 * Runs long work in small steps on the Input stage, within a time budget per frame. OnStage calls
 * Step on the entries in order and marks those that report they are done; a later frame takes them
 * out of the list and calls Finish.
 */
#include "engine/jobs.hpp"

#include <algorithm>
#include <chrono>

namespace engine {

Jobs::Jobs(Engine& /*engine*/) {}

Jobs::~Jobs() = default;

// A null job still gets an id, but Running is false for it from the start.
JobId Jobs::Start(std::unique_ptr<Job> job) {
    const JobId id = NewId();
    if (job) entries_.push_back({id, std::move(job), false});
    return id;
}

void Jobs::Cancel(JobId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

bool Jobs::Running(JobId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id; });
}

void Jobs::OnStage(Stage stage) {
    if (stage != Stage::Input || entries_.empty()) return;
    // Jobs done in an earlier frame hand their results over first; a Finish may start new jobs,
    // which wait for the next frame's slices.
    std::vector<Entry> finished;
    for (Entry& e : entries_)
        if (e.done) finished.push_back(std::move(e));
    // Entries leave the list before Finish is called, so Running is already false for a job inside
    // its own Finish.
    std::erase_if(entries_, [](const Entry& e) { return !e.job || e.done; });
    for (Entry& e : finished) e.job->Finish();

    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double, std::milli>(frameBudgetMs));
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        // The clock is read only between steps, so one long Step can overrun the budget, and the
        // first job advances even when the budget is zero.
        do {
            e.done = e.job->Step();
        } while (!e.done && Clock::now() < until);
        if (Clock::now() >= until) break;
    }
}

}  // namespace engine
