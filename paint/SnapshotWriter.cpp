/*
 * Hands snapshots from the game's thread to one worker through a locked queue. Write checks the
 * name, copies the pixels and queues a job; Run writes the front job unlocked, then pops it;
 * Finish waits for the queue to empty. Failures travel back as text, and one condition variable
 * signals both new and finished jobs.
 */
#include "paint/SnapshotWriter.h"

#include "engine/platform/Debug.h"

namespace paint {

SnapshotWriter::~SnapshotWriter() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    LogFailures();
}

bool SnapshotWriter::Write(const SnapshotFiles& files, const std::string& name, const std::vector<uint8_t>& pixels) {
    LogFailures();
    if (!files.CheckWrite(name)) return false;
    std::vector<uint8_t> copy;
    {
        std::lock_guard lock(mutex_);
        copy.swap(spare_);
    }
    copy.assign(pixels.begin(), pixels.end());
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({files, name, std::move(copy)});
    }
    if (!thread_.joinable()) thread_ = std::thread(&SnapshotWriter::Run, this);
    changed_.notify_all();
    return true;
}

void SnapshotWriter::Finish() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return jobs_.empty(); });
    }
    LogFailures();
}

void SnapshotWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with everything written
        // The job stays queued while it is written, so an empty queue means nothing is in
        // progress. The reference outlives a push_back made meanwhile, since a deque does not move
        // its elements when it grows at an end.
        Job& job = jobs_.front();
        lock.unlock();
        std::string failure = job.files.WriteChecked(job.name, job.pixels);
        lock.lock();
        if (!failure.empty()) failures_.push_back(std::move(failure));
        spare_.swap(job.pixels);
        jobs_.pop_front();
        changed_.notify_all();
    }
}

void SnapshotWriter::LogFailures() {
    std::vector<std::string> failures;
    {
        std::lock_guard lock(mutex_);
        failures.swap(failures_);
    }
    for (const std::string& failure : failures) engine::Debug::LogError(failure);
}

}  // namespace paint
