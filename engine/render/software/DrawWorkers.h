#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads kept waiting for work, so that drawing a frame on several threads costs a wake-up
// rather than starting and joining threads twice a frame. Started on first use, ended with the program.
class DrawWorkers {
public:
    static constexpr int kMaxThreads = 16;

    // The program's pool.
    static DrawWorkers& Shared();
    // The cores the calling thread may run on (its CPU affinity, which a process started on a few cores
    // inherits; hardware_concurrency() counts every core of the machine).
    static int UsableCores();

    DrawWorkers() = default;
    DrawWorkers(const DrawWorkers&) = delete;
    DrawWorkers& operator=(const DrawWorkers&) = delete;
    ~DrawWorkers();

    // Starts the threads that a run on `threads` threads needs (1 to kMaxThreads) ahead of it, so that the
    // first run, which may be a scene's load, waits for no thread to start.
    void Start(int threads);

    // Calls task(i) once for every i in [0, count), on the calling thread and on up to threads - 1 of
    // the pool's threads (1 to kMaxThreads), handing out the next index to whichever thread is free.
    // Returns when every call has returned. One run at a time: a second caller waits for the first.
    void Run(int threads, int count, const std::function<void(int)>& task);

private:
    void Work(int index);
    // Starts pool threads until there are `helpers`; called with mutex_ held.
    void StartHelpers(int helpers);
    // Calls the current task for indices until none are left; returns how many it did.
    int Drain();

    std::mutex runs_;  // held for a whole run
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::vector<std::jthread> threads_;
    // The current run, guarded by mutex_ (next_ is claimed without it).
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0;
    int helpers_ = 0;   // pool threads with an index below this may join in
    int busy_ = 0;      // pool threads inside the current run
    int done_ = 0;      // indices finished
    uint64_t run_ = 0;  // counts runs, so a thread joins each run at most once
    bool stopping_ = false;
    std::atomic<int> next_{0};
};

}  // namespace engine
