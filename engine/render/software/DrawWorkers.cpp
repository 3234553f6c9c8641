/*
 * Spreads numbered tasks over the calling thread and helper threads that sleep between runs. Run
 * publishes the task and its count under the mutex and wakes the helpers, then caller and helpers
 * take indices from one shared counter until none is left. It returns once every index is done and
 * no helper is busy.
 */
#include "engine/render/software/DrawWorkers.h"

#include <sched.h>

#include <algorithm>

namespace engine {

DrawWorkers& DrawWorkers::Shared() {
    static DrawWorkers pool;
    return pool;
}

int DrawWorkers::UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

DrawWorkers::~DrawWorkers() {
    {
        // Set under the lock, so a helper between its check and its sleep cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    threads_.clear();  // joins
}

int DrawWorkers::Drain() {
    int did = 0;
    for (int i = next_++; i < count_; i = next_++, ++did) (*task_)(i);
    return did;
}

void DrawWorkers::Work(int index) {
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Comparing with `seen` keeps a helper from joining the same run twice; helpers beyond
        // this run's number sleep on.
        wake_.wait(lock, [&] { return stopping_ || (run_ != seen && task_ && index < helpers_); });
        if (stopping_) return;
        seen = run_;
        // Counted before unlocking, so Run cannot clear `task_` or reset `next_` while this helper
        // is in Drain.
        ++busy_;
        lock.unlock();
        int did = Drain();
        lock.lock();
        --busy_;
        done_ += did;
        if (done_ == count_ && busy_ == 0) finished_.notify_one();
    }
}

void DrawWorkers::StartHelpers(int helpers) {
    while (static_cast<int>(threads_.size()) < helpers) {
        const int index = static_cast<int>(threads_.size());
        threads_.emplace_back([this, index] { Work(index); });
    }
}

void DrawWorkers::Start(int threads) {
    std::lock_guard lock(mutex_);
    StartHelpers(std::clamp(threads, 1, kMaxThreads) - 1);
}

void DrawWorkers::Run(int threads, int count, const std::function<void(int)>& task) {
    if (count <= 0) return;
    // 8 threads for 3 tasks become 3: the caller and 2 helpers.
    threads = std::clamp(threads, 1, std::min(kMaxThreads, count));
    if (threads == 1) {
        for (int i = 0; i < count; ++i) task(i);
        return;
    }
    std::lock_guard run(runs_);
    {
        std::lock_guard lock(mutex_);
        StartHelpers(threads - 1);
        task_ = &task;
        count_ = count;
        helpers_ = threads - 1;
        done_ = 0;
        next_ = 0;
        ++run_;
    }
    wake_.notify_all();
    const int did = Drain();
    std::unique_lock lock(mutex_);
    done_ += did;
    // Threads that wake after the last index was taken find nothing to do and need not be waited for.
    finished_.wait(lock, [&] { return done_ == count_ && busy_ == 0; });
    task_ = nullptr;
}

}  // namespace engine
