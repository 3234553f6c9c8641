#pragma once

#include <sched.h>

// Holds the calling thread to the first core it may run on, as "taskset -c N" does, for as long as it
// lives; the cores it was allowed before come back at the end.
class OnOneCore {
public:
    OnOneCore() {
        pinned_ = sched_getaffinity(0, sizeof allowed_, &allowed_) == 0;
        if (!pinned_) return;
        int first = 0;
        while (!CPU_ISSET(first, &allowed_)) ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OnOneCore() {
        if (pinned_) sched_setaffinity(0, sizeof allowed_, &allowed_);
    }
    OnOneCore(const OnOneCore&) = delete;
    OnOneCore& operator=(const OnOneCore&) = delete;

    // False when the system refused: the thread then runs where it did.
    bool pinned() const { return pinned_; }
    // The cores the thread was allowed before.
    const cpu_set_t& allowed() const { return allowed_; }

private:
    cpu_set_t allowed_{};
    bool pinned_ = false;
};
